# Runs `quizorb-engine solve` on a few hands and `cards --seed 12345`, and
# compares the output (ctest: cmake -DENGINE=<path> -P CardEngineCheck.cmake).
# The input has a comma-separated hand, a Windows line ending and two bad hands.
set(input "${CMAKE_CURRENT_LIST_DIR}/CardEngineCheckInput.txt")

include("${CMAKE_CURRENT_LIST_DIR}/EngineCheckCommon.cmake")

set(bad "Bad hand: expected four card values from 1 to 13.")
check("1\t8 / ( 3 - 8 / 3 )\n1\t( 1 + 1 ) * 1 * 12\n0\n${bad}\n${bad}\n" solve)
check("29 7 14 36\t8 2 4 10\n35 34 44 50\t9 9 12 13\n41 24 6 0\t11 7 2 1\n19 38 9 3\t5 10 3 1\n\
25 18 39 49\t7 5 10 13\n46 37 4 20\t12 10 2 6\n15 51 2 28\t4 13 1 8\n17 22 30 8\t5 6 8 3\n\
31 33 16 27\t8 9 5 7\n21 10 32 1\t6 3 9 1\n26 5 11 48\t7 2 3 13\n12 13 45 40\t4 4 12 11\n\
23 43 47 42\t6 11 12 11\n" cards --seed 12345)
