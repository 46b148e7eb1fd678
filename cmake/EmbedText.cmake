# Writes OUTPUT, a header holding INPUT's bytes as `inline constexpr std::string_view NAME`, so that a
# text kept as its own file in the source tree (a style sheet) is compiled into the program unchanged.
# Run as a script: cmake -DINPUT=... -DOUTPUT=... -DNAME=... [-DALIGN=16] -P EmbedText.cmake
# ALIGN aligns the bytes for readers that need it (ICU reads a data package in place).
file(READ "${INPUT}" hex HEX)
string(LENGTH "${hex}" hexLength)
math(EXPR size "${hexLength} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
get_filename_component(source "${INPUT}" NAME)
if(ALIGN)
  set(alignment "alignas(${ALIGN}) ")
endif()
file(WRITE "${OUTPUT}.new" "// Made from ${source} at build time; edit that file, not this one.
#pragma once

#include <string_view>

namespace vell {
namespace embedded {
${alignment}inline constexpr char ${NAME}Bytes[] = {
    ${bytes}'\\0'};
}  // namespace embedded

inline constexpr std::string_view ${NAME}{embedded::${NAME}Bytes, ${size}};

}  // namespace vell
")
# Rewritten only when it changes, so that what includes it is not rebuilt for nothing.
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
