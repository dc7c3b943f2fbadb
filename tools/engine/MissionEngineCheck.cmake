# Runs `quizorb-engine mission recognize`, `mission newgame --seed 12345` and
# `mission hint` and compares the output (ctest: cmake -DENGINE=<path> -P
# MissionEngineCheck.cmake). The recognition input has a Windows line ending,
# too short and too long selections and a letter; the hint input holds the
# board of seed 12345, a board with one green equation and a malformed board.
include("${CMAKE_CURRENT_LIST_DIR}/EngineCheckCommon.cmake")

set(input "${CMAKE_CURRENT_LIST_DIR}/MissionRecognizeInput.txt")
check("3×3 = 9\n\n12×3 = 36\n\n\n0×5 = 0\n10×0 = 0\n\n\n\n" mission recognize)
check("7 4 9 8 8 3 3 7 3 7\n2 4 9 8 4 4 1 2 5 8\n6 9 9 5 5 1 6 5 3 6\n1 9 2 2 7 2 7 4 1 8\n\
3 6 3 7 0 7 7 3 5 1\n0 2 5 3 2 8 5 1 6 5\n5 4 1 4 6 1 3 9 3 7\n4 1 6 3 9 9 6 2 4 1\n\
7 1 6 9 9 7 7 5 9 5\n3 6 6 4 3 7 4 8g 8 7\n\n" mission newgame --seed 12345)

set(input "${CMAKE_CURRENT_LIST_DIR}/MissionHintInput.txt")
check("55\t8\t0,15 1,14 2,14 3,14 0,13 0,12 0,11 4,14\n14\t3\t4,14 5,14 6,14\nBad board.\n" mission hint)
