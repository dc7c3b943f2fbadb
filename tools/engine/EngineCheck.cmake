# Runs `quizorb-engine eval` and `value` on a few lines and compares the output
# (ctest: cmake -DENGINE=<path> -P EngineCheck.cmake).
# The input has × and ÷ in UTF-8, a Windows line ending, a line of malformed
# UTF-8 (byte 0xFF) and an empty line.
set(input "${CMAKE_CURRENT_LIST_DIR}/EngineCheckInput.txt")

include("${CMAKE_CURRENT_LIST_DIR}/EngineCheckCommon.cmake")

check("36\n7/2\n-1/2\nBad expression.\nError: Divide by 0.\n0\nBad expression.\n0\n" eval)
check("36\n3.5\n-0.5\nBad expression.\nError: Divide by 0.\n0\nBad expression.\n0\n" value)
