# check(expected ARGS...): runs `quizorb-engine ARGS...` with ${input} as its
# standard input and fails unless it exits with 0 and prints exactly `expected`.
function(check expected)
  execute_process(COMMAND "${ENGINE}" ${ARGN} INPUT_FILE "${input}"
                  OUTPUT_VARIABLE output RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "quizorb-engine ${ARGN} exited with ${result}")
  endif()
  if(NOT output STREQUAL expected)
    message(FATAL_ERROR "quizorb-engine ${ARGN} printed:\n${output}\nexpected:\n${expected}")
  endif()
endfunction()
