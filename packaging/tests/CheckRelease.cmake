# cmake -DMETAINFO=<file> -DVERSION=<x.y> -P CheckRelease.cmake: the first <release> listed
# (the newest) has the project's version.
file(READ "${METAINFO}" text)
string(REGEX MATCH "<release version=\"([^\"]+)\"" found "${text}")
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
  message(FATAL_ERROR "the newest release in ${METAINFO} is '${CMAKE_MATCH_1}', not ${VERSION}")
endif()
