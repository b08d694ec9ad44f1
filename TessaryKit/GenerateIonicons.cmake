# Writes the Ionicons glyph table header from the icon font package's glyph map.
#   cmake -DGLYPH_MAP=<_ionicons-variables.scss> -DOUTPUT=<header> -P GenerateIonicons.cmake
# Each map line `$ionicon-var-arrow-right-b: "\f10a";` becomes one entry
# X(identifier, "arrowRightB", 0xF10A) of the macro TESSARYKIT_IONICONS, in map order.

cmake_minimum_required(VERSION 3.25)

if(NOT GLYPH_MAP OR NOT OUTPUT)
  message(FATAL_ERROR "GenerateIonicons.cmake needs -DGLYPH_MAP=<scss file> -DOUTPUT=<header>")
endif()
if(NOT EXISTS "${GLYPH_MAP}")
  message(FATAL_ERROR "Icon font glyph map ${GLYPH_MAP} is missing; run scripts/setup")
endif()

# Names that cannot be C++ enumerators as they are. Ionicons 2.0.1 has none of them, but a
# different glyph map must not turn into a header that does not compile.
set(cxx_keywords
  alignas alignof and and_eq asm auto bitand bitor bool break case catch char char8_t char16_t
  char32_t class co_await co_return co_yield compl concept const const_cast consteval constexpr
  constinit continue decltype default delete do double dynamic_cast else enum explicit export
  extern false float for friend goto if inline int long mutable namespace new noexcept not not_eq
  nullptr operator or or_eq private protected public register reinterpret_cast requires return
  short signed sizeof static static_assert static_cast struct switch template this thread_local
  throw true try typedef typeid typename union unsigned using virtual void volatile wchar_t while
  xor xor_eq)

file(STRINGS "${GLYPH_MAP}" lines REGEX "^\\$ionicon-var-")
file(STRINGS "${GLYPH_MAP}" version_line REGEX "^\\$ionicons-version:")
string(REGEX MATCH "[0-9]+(\\.[0-9]+)*" version "${version_line}")

set(entries "")
set(names "")
set(count 0)
foreach(line IN LISTS lines)
  if(NOT line MATCHES "^\\$ionicon-var-([a-z0-9]+(-[a-z0-9]+)*): *\"\\\\([0-9a-fA-F]+)\";$")
    message(FATAL_ERROR "Unexpected line in ${GLYPH_MAP}: ${line}")
  endif()
  set(dashed "${CMAKE_MATCH_1}")
  string(TOUPPER "${CMAKE_MATCH_3}" hex)

  # arrow-right-b -> arrowRightB
  string(REPLACE "-" ";" words "${dashed}")
  set(camel "")
  foreach(word IN LISTS words)
    if(camel STREQUAL "")
      set(camel "${word}")
    else()
      string(SUBSTRING "${word}" 0 1 first)
      string(SUBSTRING "${word}" 1 -1 rest)
      string(TOUPPER "${first}" first)
      string(APPEND camel "${first}${rest}")
    endif()
  endforeach()

  if(camel IN_LIST names OR camel STREQUAL "none")
    message(FATAL_ERROR "Glyph name ${camel} appears twice in ${GLYPH_MAP}")
  endif()
  list(APPEND names "${camel}")

  # The name stays as it is; only the enumerator changes.
  set(identifier "${camel}")
  if(identifier IN_LIST cxx_keywords)
    set(identifier "${identifier}_")
  elseif(identifier MATCHES "^[0-9]")
    set(identifier "_${identifier}")
  endif()

  string(APPEND entries "    X(${identifier}, \"${camel}\", 0x${hex}) \\\n")
  math(EXPR count "${count} + 1")
endforeach()

if(count EQUAL 0)
  message(FATAL_ERROR "No glyphs found in ${GLYPH_MAP}")
endif()

set(text "// Generated at build time from the ionicons ${version} glyph map; do not edit.\n")
string(APPEND text "#pragma once\n\n")
string(APPEND text "#define TESSARYKIT_IONICONS_VERSION \"${version}\"\n")
string(APPEND text "#define TESSARYKIT_IONICONS_GLYPH_COUNT ${count}\n\n")
string(APPEND text "// X(enumerator, \"camelName\", codePoint) for every glyph, in glyph map order.\n")
string(APPEND text "#define TESSARYKIT_IONICONS(X) \\\n${entries}\n")

# Rewrite only on a real change, so a re-run does not rebuild everything that includes it.
file(WRITE "${OUTPUT}.tmp" "${text}")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
