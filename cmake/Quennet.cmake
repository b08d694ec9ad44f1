# Shared build settings for every module target.

add_library(quennet_options INTERFACE)
target_compile_options(quennet_options INTERFACE -Wall -Wextra -Wpedantic)
if(QUENNET_WERROR)
  target_compile_options(quennet_options INTERFACE -Werror)
endif()
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  # GCC 12 reports false overlapping copies inside std::string at -O2/-O3 (fixed in GCC 13).
  target_compile_options(quennet_options INTERFACE -Wno-restrict)
endif()
# lld links the big test executables several times faster than the default linker.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld QUENNET_HAVE_LLD)
if(QUENNET_HAVE_LLD)
  target_link_options(quennet_options INTERFACE -fuse-ld=lld)
endif()
if(QUENNET_SANITIZE)
  target_compile_options(quennet_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(quennet_options INTERFACE -fsanitize=address,undefined)
endif()
if(QUENNET_TSAN)
  target_compile_options(quennet_options INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
  target_link_options(quennet_options INTERFACE -fsanitize=thread)
endif()
if(QUENNET_FUZZ)
  # Coverage for libFuzzer in every library the fuzzers link.
  target_compile_options(quennet_options INTERFACE -fsanitize=fuzzer-no-link)
endif()

# quennet_unity(<target>): a library's sources compiled in batches (QUENNET_UNITY). Most of a
# cold build is parsing the same Qt and standard headers again for every file; a batch parses
# them once. A file whose local names would clash with its neighbours' sets
# SKIP_UNITY_BUILD_INCLUSION where it is listed. Test executables are not batched: their
# files repeat fixture names freely, and they share precompiled headers instead.
function(quennet_unity target)
  if(QUENNET_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 16)
  endif()
endfunction()

# quennet_module(<target> [SOURCES ...] [DEPS ...] [PRIVATE_DEPS ...])
# A module folder is one library; its headers are included as "<Folder>/<Header>.h".
# Without SOURCES, every .cpp file directly in the folder belongs to the module.
function(quennet_module target)
  cmake_parse_arguments(M "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  if(NOT M_SOURCES)
    file(GLOB M_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  if(NOT M_SOURCES)
    # A module with headers only (or none yet) is still a target others can name.
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE quennet_options ${M_DEPS})
    return()
  endif()
  add_library(${target} STATIC ${M_SOURCES})
  quennet_unity(${target})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC quennet_options ${M_DEPS} PRIVATE ${M_PRIVATE_DEPS})
endfunction()

# quennet_test_headers(<target> <header>...): the test framework's headers, precompiled once
# per test executable instead of parsed again by every test file (QtTest's alone takes several
# seconds of compiling per file). ccache caches such compiles only with the sloppiness set here
# and -fpch-preprocess.
function(quennet_test_headers target)
  if(QUENNET_NO_PCH)
    return()
  endif()
  target_precompile_headers(${target} PRIVATE ${ARGN})
  quennet_test_warnings(${target})
endfunction()

# The options a target needs to use precompiled test headers.
function(quennet_test_warnings target)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    # With the test framework's headers precompiled, GCC 12 inlines std::string's copies
    # further and reports false out-of-bounds copies inside them (fixed in GCC 13).
    target_compile_options(${target} PRIVATE -Wno-array-bounds -Wno-stringop-overflow
                                             -Wno-stringop-overread)
  endif()
  if(CMAKE_CXX_COMPILER_LAUNCHER AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -fpch-preprocess)
  endif()
endfunction()

# quennet_shared_test_headers(<target> <holder> <deps> <header>...): the test executables
# share one set of precompiled headers, built once by <holder> (a program with the same
# options and <deps>), instead of one copy per module (about ten seconds each).
function(quennet_shared_test_headers target holder deps)
  if(QUENNET_NO_PCH)
    return()
  endif()
  if(NOT TARGET ${holder})
    add_executable(${holder} ${PROJECT_SOURCE_DIR}/cmake/PchHolder.cpp)
    target_link_libraries(${holder} PRIVATE quennet_options ${deps})
    # Qt compiles its users with -fPIC, and precompiled headers must match every user's code
    # model, so all of them use it.
    target_compile_options(${holder} PRIVATE -fPIC)
    quennet_test_headers(${holder} ${ARGN})
  endif()
  target_precompile_headers(${target} REUSE_FROM ${holder})
  target_compile_options(${target} PRIVATE -fPIC)
  quennet_test_warnings(${target})
endfunction()

# quennet_tests(<target> [SOURCES ...] DEPS ...): one GoogleTest binary per module, run by
# CTest. Without SOURCES, every .cpp file in the module's tests/ folder.
function(quennet_tests target)
  cmake_parse_arguments(T "" "" "SOURCES;DEPS" ${ARGN})
  if(NOT T_SOURCES)
    file(GLOB T_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
    if(NOT T_SOURCES)
      return()
    endif()
  endif()
  add_executable(${target} ${T_SOURCES})
  target_link_libraries(${target} PRIVATE quennet_options ${T_DEPS} GTest::gmock GTest::gtest_main)
  quennet_shared_test_headers(${target} quennet_gtest_headers "GTest::gmock;GTest::gtest"
    <gmock/gmock.h> <gtest/gtest.h>)
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QUENNET_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()

# quennet_qt_tests(<prefix> DEPS ... [DEFINITIONS ...] [ENVIRONMENT ...] [SOURCES ...]): the
# module's Qt Test classes (every tests/*Tests.cpp, or SOURCES) linked into ONE executable
# <prefix>_tests, each still one CTest test <prefix>.<File> run on the offscreen platform.
# A file keeps its QTEST_MAIN(Class) (or its own `int main(`): cmake/QuennetQtTest.h turns it
# into a function, and a generated main runs the class named by the first argument
# (`<prefix>_tests <File> [Qt Test options]`; without one it lists them). Every test links the
# same big static libraries, so one link per module instead of one per file saves most of the
# linking; the Qt headers are precompiled once per module. Which form a file uses is read when
# it is added: re-run cmake after changing a file between QTEST_MAIN and its own main.
function(quennet_qt_tests prefix)
  cmake_parse_arguments(T "" "" "DEPS;DEFINITIONS;ENVIRONMENT;SOURCES" ${ARGN})
  if(T_SOURCES)
    list(TRANSFORM T_SOURCES PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ REGEX "^[^/]")
    set(sources ${T_SOURCES})
  else()
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*Tests.cpp)
  endif()
  if(NOT sources)
    return()
  endif()
  set(target ${prefix}_tests)
  set(declarations "")
  set(entries "")
  set(names "")
  foreach(source IN LISTS sources)
    get_filename_component(name ${source} NAME_WE)
    file(STRINGS ${source} own_main REGEX "^int main\\(")
    file(STRINGS ${source} qtest_main REGEX "^QTEST_(GUILESS_|APPLESS_)?MAIN\\(")
    if(own_main)
      # Its own main is renamed by the preprocessor, which the precompiled headers cannot
      # share (they mention main).
      set(entry quennet_test_main_${name})
      set_property(SOURCE ${source} APPEND PROPERTY COMPILE_DEFINITIONS main=${entry})
      set_property(SOURCE ${source} PROPERTY SKIP_PRECOMPILE_HEADERS ON)
    elseif(qtest_main MATCHES "^QTEST_[A-Z_]*MAIN\\(([A-Za-z_0-9]+)\\)")
      set(entry quennet_test_main_${CMAKE_MATCH_1})
    else()
      message(FATAL_ERROR "${source} has neither QTEST_MAIN(Class) nor its own main")
    endif()
    string(APPEND declarations "int ${entry}(int, char**);\n")
    string(APPEND entries "    {\"${name}\", ${entry}},\n")
    list(APPEND names ${name})
  endforeach()
  set(driver ${CMAKE_CURRENT_BINARY_DIR}/${target}_main.cpp)
  string(CONFIGURE [=[
// Generated by quennet_qt_tests: runs the Qt Test class named by the first argument.
#include <cstdio>
#include <cstring>

@declarations@
namespace {
struct Entry {
    const char* name;
    int (*run)(int, char**);
};
const Entry entries[] = {
@entries@};
} // namespace

int main(int argc, char** argv) {
    if (argc >= 2) {
        for (const Entry& entry : entries) {
            if (std::strcmp(argv[1], entry.name) == 0) {
                // The class sees the program's name and the options after its own name.
                argv[1] = argv[0];
                return entry.run(argc - 1, argv + 1);
            }
        }
    }
    std::fprintf(stderr, "usage: %s TEST [Qt Test options]; TEST is one of:\n",
                 argc > 0 ? argv[0] : "@target@");
    for (const Entry& entry : entries)
        std::fprintf(stderr, "  %s\n", entry.name);
    return 2;
}
]=] text @ONLY)
  file(CONFIGURE OUTPUT ${driver} CONTENT "${text}")
  qt_add_executable(${target} ${sources} ${driver})
  set_target_properties(${target} PROPERTIES AUTOMOC ON)
  target_link_libraries(${target} PRIVATE quennet_options ${T_DEPS} Qt6::Test)
  target_compile_definitions(${target} PRIVATE ${T_DEFINITIONS})
  set(headers ${PROJECT_SOURCE_DIR}/cmake/QuennetQtTest.h)
  if(QUENNET_NO_PCH)
    target_compile_options(${target} PRIVATE -include ${PROJECT_SOURCE_DIR}/cmake/QuennetQtTest.h)
  else()
    # Each module builds its own: Qt Test defines the test's build and source folders, which
    # the precompiled headers record.
    if("Qt6::Quick" IN_LIST T_DEPS)
      list(APPEND headers <QtQuick>)
    endif()
    quennet_test_headers(${target} ${headers})
  endif()
  set(environment QT_QPA_PLATFORM=offscreen QUENNET_SOURCE_DIR=${PROJECT_SOURCE_DIR}
    ${T_ENVIRONMENT})
  foreach(name IN LISTS names)
    add_test(NAME ${prefix}.${name} COMMAND ${target} ${name})
    set_tests_properties(${prefix}.${name} PROPERTIES ENVIRONMENT "${environment}")
  endforeach()
endfunction()

# quennet_usage_error_tests(<prefix> PROGRAM <target> NAME <name> CASES ...): each case is its
# name, then the program's arguments, separated by "|"; the program must answer with one line
# on standard error starting with "<name>: " and exit 2.
function(quennet_usage_error_tests prefix)
  cmake_parse_arguments(U "" "PROGRAM;NAME" "CASES" ${ARGN})
  foreach(case IN LISTS U_CASES)
    string(FIND "${case}|" "|" cut)
    string(SUBSTRING "${case}" 0 ${cut} name)
    math(EXPR cut "${cut} + 1")
    string(SUBSTRING "${case}|" ${cut} -1 arguments)
    string(REGEX REPLACE "\\|$" "" arguments "${arguments}")
    add_test(NAME ${prefix}.${name}
      COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${U_PROGRAM}> -DNAME=${U_NAME}
              "-DARGS=${arguments}" -P ${PROJECT_SOURCE_DIR}/cmake/ExpectUsageError.cmake)
  endforeach()
endfunction()
