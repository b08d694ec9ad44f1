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
if(QUENNET_SANITIZE)
  target_compile_options(quennet_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(quennet_options INTERFACE -fsanitize=address,undefined)
endif()
if(QUENNET_FUZZ)
  # Coverage for libFuzzer in every library the fuzzers link.
  target_compile_options(quennet_options INTERFACE -fsanitize=fuzzer-no-link)
endif()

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
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC quennet_options ${M_DEPS} PRIVATE ${M_PRIVATE_DEPS})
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
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QUENNET_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()

# quennet_qt_tests(<prefix> DEPS ... [DEFINITIONS ...]): one Qt Test executable per
# tests/*Tests.cpp of the module, named <prefix>_<File>, each one CTest test <prefix>.<File>
# run on the offscreen platform.
function(quennet_qt_tests prefix)
  cmake_parse_arguments(T "" "" "DEPS;DEFINITIONS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*Tests.cpp)
  foreach(source IN LISTS sources)
    get_filename_component(name ${source} NAME_WE)
    set(target ${prefix}_${name})
    qt_add_executable(${target} ${source})
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
    target_link_libraries(${target} PRIVATE quennet_options ${T_DEPS} Qt6::Test)
    target_compile_definitions(${target} PRIVATE ${T_DEFINITIONS})
    add_test(NAME ${prefix}.${name} COMMAND ${target})
    set_tests_properties(${prefix}.${name} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QUENNET_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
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
