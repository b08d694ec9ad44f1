// Included first in every Qt test file (precompiled with the Qt headers by quennet_qt_tests).
// A module's test classes share one executable, so QTEST_MAIN(Class) and its kin define
// quennet_test_main_Class instead of main; the generated main runs the class it is asked for.
#pragma once

#include <QtTest>

#undef QTEST_MAIN_WRAPPER
#define QTEST_MAIN_WRAPPER(TestObject, ...)                                                       \
    int quennet_test_main_##TestObject(int argc, char* argv[]) {                                  \
        QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>();                        \
        __VA_ARGS__                                                                               \
        TestObject tc;                                                                            \
        QTEST_SET_MAIN_SOURCE_PATH                                                                \
        return QTest::qExec(&tc, argc, argv);                                                     \
    }
