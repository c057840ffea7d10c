# SPDX-License-Identifier: GPL-3.0-or-later
# Writes a C++ source that puts every file of FILES ("|"-separated paths), one
# after the other, into the section .sonari.resources, and a table listing
# each under its upper-case base name, a type taken from its extension, and
# its place in that section. Run at build time by resources/CMakeLists.txt.
#
# The section is not loaded into memory with the program: the bytes are read
# from the executable's file when a picture or sound is needed, so the
# program's resident memory holds none of them.

string(REPLACE "|" ";" files "${FILES}")
set(includes "")
set(entries "")
set(offset 0)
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
  file(SIZE "${path}" size)
  # The digest changes the source whenever a file's bytes change, so that the
  # object (and a compiler cache) is built again: .incbin is not seen by either.
  file(SHA256 "${path}" digest)
  string(APPEND includes "    \".incbin \\\"${path}\\\"  # ${digest}\\n\"\n")
  string(APPEND entries "    {Type::${type}, \"${name}\", ${offset}, ${size}},\n")
  math(EXPR offset "${offset} + ${size}")
endforeach()

file(WRITE "${OUTPUT}.tmp" "// Generated from resources/ by EmbedResources.cmake; do not edit.
#include \"resources/EmbeddedResourceTable.h\"

// No flags: a section kept in the file but not loaded.
asm(\".pushsection .sonari.resources,\\\"\\\",@progbits\\n\"
${includes}    \".popsection\\n\");

namespace Resources::Detail {
using Resources::Type;
const Entry table[] = {
${entries}};
const std::size_t tableSize = sizeof table / sizeof table[0];
const std::size_t sectionSize = ${offset};
}  // namespace Resources::Detail
")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
