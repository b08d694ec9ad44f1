# Writes a C++ source holding every string table: cmake -DSOURCE_DIR=<resources/strings>
# -DOUTPUT=<file.cpp> -P EmbedStringTables.cmake. Each table is one JSON file
# <locale>/<Table>.json; its text goes in unchanged as a raw string literal.
file(GLOB tables RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*/*.json)
list(SORT tables)
set(entries "")
foreach(table IN LISTS tables)
  get_filename_component(locale ${table} DIRECTORY)
  get_filename_component(name ${table} NAME_WE)
  file(READ ${SOURCE_DIR}/${table} text)
  string(FIND "${text}" ")quennet_json\"" clash)
  if(NOT clash EQUAL -1)
    message(FATAL_ERROR "${table} contains the raw-string delimiter")
  endif()
  string(APPEND entries "    {\"${locale}\", \"${name}\", R\"quennet_json(${text})quennet_json\"},\n")
endforeach()
list(LENGTH tables count)
if(count EQUAL 0)
  # An array may not be empty; a placeholder entry that no lookup matches.
  set(entries "    {\"\", \"\", \"{}\"},\n")
endif()
set(content "// Generated from resources/strings by EmbedStringTables.cmake; do not edit.
#include <cstddef>

namespace Common::detail {

struct EmbeddedStringTable {
    const char* locale;
    const char* table;
    const char* json;
};

extern const EmbeddedStringTable embeddedStringTables[];
extern const std::size_t embeddedStringTableCount;

const EmbeddedStringTable embeddedStringTables[] = {
${entries}};
const std::size_t embeddedStringTableCount = ${count};

} // namespace Common::detail
")
# Rewrite only on change, so an unchanged table set does not rebuild anything.
if(EXISTS ${OUTPUT})
  file(READ ${OUTPUT} old)
  if(old STREQUAL content)
    return()
  endif()
endif()
file(WRITE ${OUTPUT} "${content}")
