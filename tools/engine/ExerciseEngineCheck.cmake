# Runs `quizorb-engine exercise` with a few settings and compares the output
# (ctest: cmake -DENGINE=<path> -P ExerciseEngineCheck.cmake). The command reads
# no input. Each line is the question (trailing space kept), a tab, the answer.
set(input "/dev/null")

include("${CMAKE_CURRENT_LIST_DIR}/EngineCheckCommon.cmake")

# Defaults: three steps over one-digit numbers.
check("( 3 + 3 ) ÷ 2 - 2 = ? \t1\n( 7 - 4 - 1 ) ÷ 2 = ? \t1\n9 ÷ ( 1 + 5 - 3 ) = ? \t3\n" exercise --seed 1 --count 3)
# Only × and ÷ enabled: the target can reach 32768.
check("16384 × 2 = ? \t32768\n" exercise --seed 1106900357 --count 1 --steps 1 --integer-digits 5 --ops */)
# Equation mode with decimals.
check("1.1 × 3 + 5.4 - ? ÷ 2 = 6.4 \t4.6\n8.8 - ( 5.8 - 0.2 - 5.2 ) = ? + 1.6 \t6.8\n\
3.7 + 0.5 + 2.7 - ? + 2.3 = 7.4 \t1.8\n"
      exercise --seed 12345 --count 3 --steps 4 --integer-digits 2 --decimal-digits 1 --brackets 2 --ops +-*/
      --equation)
check("" exercise --seed 1 --count 0)

# Bad options are refused with exit code 2 and nothing on standard output.
foreach(bad "--ops;x" "--ops;" "--steps;0" "--integer-digits;9" "--decimal-digits;-1" "--brackets;6" "--frobnicate;1"
            "--steps")
  execute_process(COMMAND "${ENGINE}" exercise --seed 1 --count 1 ${bad}
                  OUTPUT_VARIABLE output ERROR_VARIABLE error RESULT_VARIABLE result)
  if(NOT result EQUAL 2 OR NOT output STREQUAL "")
    message(FATAL_ERROR "quizorb-engine exercise ... ${bad} gave exit code ${result} and output '${output}'")
  endif()
endforeach()
execute_process(COMMAND "${ENGINE}" exercise --count 1 RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
if(NOT result EQUAL 2)
  message(FATAL_ERROR "quizorb-engine exercise without --seed gave exit code ${result}")
endif()
