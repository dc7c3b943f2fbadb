# Runs `quizorb-engine print` for each mode into a scratch folder and renders
# the first page of every PDF with pdftoppm; a German sheet carries German
# texts; a bad mode, an unknown language and a missing --out must be refused (ctest: cmake -DENGINE=<path> -DWORK=<folder> -P PrintEngineCheck.cmake).
find_program(PDFTOPPM pdftoppm REQUIRED)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

foreach(mode cards drill exercise)
  set(pdf "${WORK}/${mode}.pdf")
  execute_process(COMMAND "${ENGINE}" print --mode ${mode} --seed 4242 --count 13 --out "${pdf}"
                  RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT EXISTS "${pdf}")
    message(FATAL_ERROR "print --mode ${mode}: exit ${rc}: ${err}")
  endif()
  execute_process(COMMAND "${PDFTOPPM}" -png -r 30 -f 1 -l 1 "${pdf}" "${WORK}/${mode}"
                  RESULT_VARIABLE rc ERROR_VARIABLE err)
  file(GLOB pages "${WORK}/${mode}*.png")
  if(NOT rc EQUAL 0 OR NOT pages)
    message(FATAL_ERROR "pdftoppm cannot render ${pdf}: ${err}")
  endif()
endforeach()

# In the class's language: the German sheet's title, its date line and its
# answer key's title.
find_program(PDFTOTEXT pdftotext REQUIRED)
execute_process(COMMAND "${ENGINE}" print --mode exercise --seed 4242 --count 5 --lang de --out "${WORK}/de.pdf"
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "print --lang de: exit ${rc}: ${err}")
endif()
execute_process(COMMAND "${PDFTOTEXT}" "${WORK}/de.pdf" "${WORK}/de.txt" RESULT_VARIABLE rc)
file(READ "${WORK}/de.txt" text)
if(NOT text MATCHES "Fülle die Lücken aus" OR NOT text MATCHES "Lösungen" OR NOT text MATCHES "Datum:")
  message(FATAL_ERROR "print --lang de did not print a German sheet:\n${text}")
endif()

foreach(args "print;--mode;chess;--seed;1;--out;${WORK}/x.pdf" "print;--mode;cards;--seed;1"
             "print;--mode;cards;--seed;1;--lang;xx;--out;${WORK}/x.pdf"
             "print;--mode;cards;--seed;1;--count;0;--out;${WORK}/x.pdf")
  execute_process(COMMAND "${ENGINE}" ${args} RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
  if(NOT rc EQUAL 2)
    message(FATAL_ERROR "'${args}' should be refused with exit 2, got ${rc}")
  endif()
endforeach()
