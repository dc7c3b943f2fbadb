# Writes the header that names every picture id of the catalogue:
#   cmake -DCATALOGUE=assets/catalogue.tsv -DOUTPUT=.../assets/ArtIds.h -P ArtIds.cmake
# One constant per catalogue line, from its id and name columns, with the
# description as its comment. A line without a proper name fails the build.
cmake_minimum_required(VERSION 3.25)
file(STRINGS ${CATALOGUE} lines ENCODING UTF-8)
set(body "")
set(names "")
foreach(line IN LISTS lines)
  if(line MATCHES "^#" OR line MATCHES "^id\t" OR line STREQUAL "")
    continue()
  endif()
  string(REPLACE "\t" ";" fields "${line}")
  list(LENGTH fields count)
  if(NOT count EQUAL 7)
    message(FATAL_ERROR "${CATALOGUE}: expected 7 tab-separated fields: ${line}")
  endif()
  list(GET fields 0 id)
  list(GET fields 5 description)
  list(GET fields 6 name)
  if(NOT name MATCHES "^kArt[A-Z0-9][A-Za-z0-9]*$")
    message(FATAL_ERROR "${CATALOGUE}: bad name '${name}' for picture ${id}")
  endif()
  if(name IN_LIST names)
    message(FATAL_ERROR "${CATALOGUE}: duplicate name ${name}")
  endif()
  list(APPEND names ${name})
  string(APPEND body "inline constexpr int ${name} = ${id};  // ${description}\n")
endforeach()

set(text "// Generated from assets/catalogue.tsv by src/assets/ArtIds.cmake: do not edit.
// The id of every picture of the picture library, by name.
#pragma once

namespace quizorb {

${body}
}  // namespace quizorb
")
# configure_file rewrites the header only when it changes, so that nothing
# recompiles for an unchanged catalogue.
file(WRITE ${OUTPUT}.new "${text}")
configure_file(${OUTPUT}.new ${OUTPUT} COPYONLY)
