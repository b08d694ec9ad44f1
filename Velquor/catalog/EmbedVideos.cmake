# Writes a C++ source holding the lesson video table: cmake -DINPUT=<videos.json>
# -DOUTPUT=<file.cpp> -P EmbedVideos.cmake. The JSON goes in unchanged as a raw string literal.
file(READ ${INPUT} text)
string(FIND "${text}" ")quennet_json\"" clash)
if(NOT clash EQUAL -1)
  message(FATAL_ERROR "${INPUT} contains the raw-string delimiter")
endif()
set(content "// Generated from resources/videos.json by EmbedVideos.cmake; do not edit.
namespace Velquor::detail {

extern const char* const embeddedVideosJson;
const char* const embeddedVideosJson = R\"quennet_json(${text})quennet_json\";

} // namespace Velquor::detail
")
# Rewrite only on change, so an unchanged table does not rebuild anything.
if(EXISTS ${OUTPUT})
  file(READ ${OUTPUT} old)
  if(old STREQUAL content)
    return()
  endif()
endif()
file(WRITE ${OUTPUT} "${content}")
