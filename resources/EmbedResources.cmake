# SPDX-License-Identifier: GPL-3.0-or-later
# Writes a C++ source holding every file of FILES ("|"-separated paths) as a
# byte array, listed under its upper-case base name and a type taken from
# its extension. Run at build time by resources/CMakeLists.txt.

string(REPLACE "|" ";" files "${FILES}")
set(arrays "")
set(entries "")
set(index 0)
foreach(path IN LISTS files)
  get_filename_component(name "${path}" NAME_WE)
  get_filename_component(extension "${path}" LAST_EXT)
  string(TOUPPER "${name}" name)
  string(TOLOWER "${extension}" extension)
  if(extension STREQUAL ".ico")
    set(type IconGroup)
  elseif(extension STREQUAL ".png")
    set(type RawData)
  elseif(extension STREQUAL ".wav")
    set(type Wave)
  else()
    message(FATAL_ERROR "No resource type for ${path}")
  endif()
  file(READ "${path}" hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REGEX REPLACE "((0x..,){32})" "\\1\n" bytes "${bytes}")
  string(APPEND arrays "const unsigned char data${index}[] = {\n${bytes}};\n")
  string(APPEND entries "    {Type::${type}, \"${name}\", data${index}, sizeof data${index}},\n")
  math(EXPR index "${index} + 1")
endforeach()

file(WRITE "${OUTPUT}.tmp" "// Generated from resources/ by EmbedResources.cmake; do not edit.
#include \"resources/EmbeddedResourceTable.h\"

namespace {
${arrays}}  // namespace

namespace Resources::Detail {
using Resources::Type;
const Entry table[] = {
${entries}};
const std::size_t tableSize = sizeof table / sizeof table[0];
}  // namespace Resources::Detail
")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
