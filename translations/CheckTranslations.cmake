# Runs lupdate over the sources into copies of the shipped translation files
# and fails on any entry that is unfinished (a new or changed text without
# its translation), vanished or obsolete (a text the program no longer has).
# The files of PLURAL_ONLY_TS_FILES (English) hold only the texts with a count.
# Usage: cmake -DLUPDATE=... -DSOURCES=... -DWORK=... -DTS_FILES="a.ts;b.ts" [-DPLURAL_ONLY_TS_FILES=en.ts]
#        -P CheckTranslations.cmake
cmake_policy(SET CMP0057 NEW)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(failed "")
foreach(ts ${TS_FILES} ${PLURAL_ONLY_TS_FILES})
  get_filename_component(name ${ts} NAME)
  file(COPY ${ts} DESTINATION ${WORK})
  set(plural_only "")
  if(ts IN_LIST PLURAL_ONLY_TS_FILES)
    set(plural_only -pluralonly)
  endif()
  execute_process(COMMAND ${LUPDATE} -locations none -silent -tr-function-alias QT_TRANSLATE_NOOP+=QZ_TRANSLATABLE
                          ${plural_only} ${SOURCES} -ts ${WORK}/${name}
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status EQUAL 0)
    message(SEND_ERROR "lupdate failed on ${name}: ${output}")
    continue()
  endif()
  file(STRINGS ${WORK}/${name} lines)
  set(source "")
  foreach(line IN LISTS lines)
    if(line MATCHES "<source>(.*)")
      # The first line of the text, without what would split a CMake list.
      string(REPLACE ";" "," source "${CMAKE_MATCH_1}")
      string(REPLACE "</source>" "" source "${source}")
    elseif(line MATCHES "type=\"(unfinished|vanished|obsolete)\"")
      list(APPEND failed "${name}: ${CMAKE_MATCH_1}: ${source}")
    endif()
  endforeach()
endforeach()
if(failed)
  list(JOIN failed "\n" report)
  message(FATAL_ERROR "Translation entries to finish or remove:\n${report}")
endif()
