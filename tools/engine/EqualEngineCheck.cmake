# Runs `quizorb-engine equal` for a seed whose hint finds a pair and one whose
# hint gives up, and compares the output (ctest: cmake -DENGINE=<path> -P
# EqualEngineCheck.cmake).
set(input "${CMAKE_CURRENT_LIST_DIR}/CardEngineCheckInput.txt")

include("${CMAKE_CURRENT_LIST_DIR}/EngineCheckCommon.cmake")

check("/4754/998/78346-6/71(92/459445849+--836221986)-5645894-*3(8*/+*72298-1383479887-(85-2*(2080-+(-9/(4+
2
8+9\t5+12
" equal --seed 12345)
check("7-*9255+4-/8(54859*0(7774)85798751/67(98746/38/95*49003(-(027--3863-598+/+53/*-20+7-86)*/6-6650/2799
9
No hints any more. It's up to you now!\\n\\rTry to add some squares to continue.
" equal --seed 239)
