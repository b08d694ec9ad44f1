// Writes the report fixture's history into a store in the given folder, around the present
// moment, for the command's test.
#include "ReportFixture.h"

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: quennet-report-fixture DIR\n";
        return 2;
    }
    auto store = std::make_shared<Data::ObjectStore>(argv[1]);
    return ReportFixture::write(store, Data::systemNow()) ? 0 : 1;
}
