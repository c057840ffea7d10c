# SPDX-License-Identifier: GPL-3.0-or-later
# Turns the two language tables under data/ into C++ rows at build time.
#   cmake -DINPUT_28=... -DINPUT_MAP=... -DOUTPUT_28=... -DOUTPUT_MAP=... -P GenerateLanguageTables.cmake
# The wxWidgets 2.8 table keeps its own order (the listing searches it in
# that order); the mapping file contributes only the identifiers, which the
# compiler resolves to the toolkit's current enum values.

cmake_minimum_required(VERSION 3.25)  # keeps empty fields (a few languages have no canonical name)

function(read_rows file out_var)
  file(STRINGS "${file}" lines)
  list(POP_FRONT lines)  # header
  set(${out_var} "${lines}" PARENT_SCOPE)
endfunction()

read_rows("${INPUT_28}" rows28)
set(text "// Generated from data/wx28-languages.tsv; do not edit.\n")
foreach(line IN LISTS rows28)
  string(REPLACE "\t" ";" fields "${line}")
  list(LENGTH fields count)
  if(NOT count EQUAL 4)
    message(FATAL_ERROR "bad row in ${INPUT_28}: ${line}")
  endif()
  list(GET fields 0 code)
  list(GET fields 1 identifier)
  list(GET fields 2 canonical)
  list(GET fields 3 description)
  string(APPEND text "{${code}, \"${identifier}\", \"${canonical}\", \"${description}\"},\n")
endforeach()
file(WRITE "${OUTPUT_28}.tmp" "${text}")
file(COPY_FILE "${OUTPUT_28}.tmp" "${OUTPUT_28}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT_28}.tmp")

read_rows("${INPUT_MAP}" rowsMap)
set(identifiers "")
foreach(line IN LISTS rowsMap)
  string(REPLACE "\t" ";" fields "${line}")
  list(GET fields 1 identifier)
  list(APPEND identifiers "${identifier}")
endforeach()
list(REMOVE_DUPLICATES identifiers)
set(text "// Generated from data/wx28-to-wx32-languages.tsv; do not edit.\n")
foreach(identifier IN LISTS identifiers)
  string(APPEND text "{\"${identifier}\", ${identifier}},\n")
endforeach()
file(WRITE "${OUTPUT_MAP}.tmp" "${text}")
file(COPY_FILE "${OUTPUT_MAP}.tmp" "${OUTPUT_MAP}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT_MAP}.tmp")
