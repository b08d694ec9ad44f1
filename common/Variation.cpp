/*
 * Builds the curriculum entries' keys and maps subjects to their listing tables for display text.
 * Both variation kinds join subject, chapter and title with dots at construction. The problem kind
 * also looks up its localized chapter once and recovers its title by slicing the key. Every
 * localized lookup goes through listingTableName and localizedFormat with the subject's table.
 */
#include "common/Variation.h"

#include "foundation/Fatal.h"
#include "foundation/StringTables.h"

#include <utility>

namespace Common {

namespace {

std::string joinKey(std::string_view subject, std::string_view chapter, std::string_view title) {
    std::string key;
    key.reserve(subject.size() + chapter.size() + title.size() + 2);
    key.append(subject).append(".").append(chapter).append(".").append(title);
    return key;
}

char asciiUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
char asciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

// The initializers read subject_ and chapter_ rather than the moved-from parameters. This relies
// on those members being declared before key_ and localizedChapter_.
ProblemVariation::ProblemVariation(std::string subject, std::string chapter, std::string_view title,
                                   std::shared_ptr<const MathGenerator::ProblemGenerator> generator)
    : subject_(std::move(subject)), chapter_(std::move(chapter)), generator_(std::move(generator)),
      key_(joinKey(subject_, chapter_, title)),
      localizedChapter_(Common::localizedChapter(subject_, chapter_)) {
    if (!generator_)
        fatal("A problem variation needs a generator: " + key_);
}

// For example, "Arithmetic" (10) plus "Addition" (8) plus 2 dots is 20, which leaves "single digit
// positive numbers".
std::string ProblemVariation::title() const {
    // The key is subject + "." + chapter + "." + title, so the title is what follows the prefix.
    return key_.substr(subject_.size() + chapter_.size() + 2);
}

VideoVariation::VideoVariation(std::string subject, std::string chapter, std::string videoId,
                               std::string variation)
    : subject_(std::move(subject)), chapter_(std::move(chapter)), videoId_(std::move(videoId)),
      variation_(std::move(variation)), key_(joinKey(subject_, chapter_, variation_) + ".video") {}

std::string listingTableName(std::string_view subject) {
    std::string name;
    std::size_t i = 0;
    // Runs of spaces are skipped, so "  two  WORDS " yields "TwoWords" before the suffix.
    while (i < subject.size()) {
        if (subject[i] == ' ') {
            ++i;
            continue;
        }
        std::size_t end = subject.find(' ', i);
        if (end == std::string_view::npos)
            end = subject.size();
        // Capitalised: first letter upper case, the rest lower case.
        name.push_back(asciiUpper(subject[i]));
        for (std::size_t j = i + 1; j < end; ++j)
            name.push_back(asciiLower(subject[j]));
        i = end;
    }
    // An empty or all-space subject gives just "Listings".
    return name + "Listings";
}

const std::string& localizedSubject(std::string_view subject) {
    return localizedFormat(listingTableName(subject), subject);
}

const std::string& localizedChapter(std::string_view subject, std::string_view chapter) {
    return localizedFormat(listingTableName(subject), chapter);
}

const std::string& localizedTitle(const Variation& variation) {
    return localizedFormat(listingTableName(variation.subject()), variation.key());
}

} // namespace Common
