# Runs `quizorb-engine eval` and `value` on a few lines and compares the output
# (ctest: cmake -DENGINE=<path> -P EngineCheck.cmake).
# The input has × and ÷ in UTF-8, a Windows line ending, a line of malformed
# UTF-8 (byte 0xFF) and an empty line.
set(input "${CMAKE_CURRENT_LIST_DIR}/EngineCheckInput.txt")

function(check command expected)
  execute_process(COMMAND "${ENGINE}" ${command} INPUT_FILE "${input}"
                  OUTPUT_VARIABLE output RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "quizorb-engine ${command} exited with ${result}")
  endif()
  if(NOT output STREQUAL expected)
    message(FATAL_ERROR "quizorb-engine ${command} printed:\n${output}\nexpected:\n${expected}")
  endif()
endfunction()

check(eval "36\n7/2\n-1/2\nBad expression.\nError: Divide by 0.\n0\nBad expression.\n0\n")
check(value "36\n3.5\n-0.5\nBad expression.\nError: Divide by 0.\n0\nBad expression.\n0\n")
