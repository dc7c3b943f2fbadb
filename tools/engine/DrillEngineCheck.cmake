# Runs `quizorb-engine worksheet` on a few questions and `drill` with and
# without a settings file, and compares the output
# (ctest: cmake -DENGINE=<path> -P DrillEngineCheck.cmake).
# The input has a Windows line ending, ÷ in UTF-8 and a text that is no drill
# question; DrillCheckSettings.cfg is a nine-byte prac2.cfg that enables
# multiplication only.
set(input "${CMAKE_CURRENT_LIST_DIR}/DrillEngineCheckInput.txt")

include("${CMAKE_CURRENT_LIST_DIR}/EngineCheckCommon.cmake")

check("16\t4:0:250,249,290,289\t8:0:290,249,330,289\t2:0:330,249,370,289\t+:0:170,289,210,329\t3:0:210,289,250,329\t9:0:250,289,290,329\t1:0:290,289,330,329\t7:0:330,289,370,329\tL:1:170,349,210,350\tL:1:210,349,250,350\tL:1:250,349,290,350\tL:1:290,349,330,350\tL:1:330,349,370,350\t4:1:211,370,249,408\t3:1:251,370,289,408\t9:1:291,370,329,408\t9:1:331,370,369,408\n6\t5:0:250,249,290,289\t+:0:210,289,250,329\t7:0:250,289,290,329\tL:1:210,349,250,350\tL:1:250,349,290,350\t1:1:211,370,249,408\t2:1:251,370,289,408\n0\t2:1:211,170,249,208\t1:1:251,170,289,208\tL:1:210,212,250,213\tL:1:250,212,290,213\t4:0:170,209,210,249\t/:0:170,209,210,249\t8:0:210,209,250,249\t4:0:250,209,290,249\t8:1:211,250,249,288\tL:1:210,309,250,310\tL:1:250,309,290,310\t4:1:251,330,289,368\t4:1:251,370,289,408\tL:1:210,429,250,430\tL:1:250,429,290,430\t0:1:251,450,289,488\nNot a drill question.\n" worksheet)
check("850 - 662 = ?\n1922 + 5125 + 8489 = ?\n6524 + 5160 = ?\n" drill --seed 7 --count 3)
check("853 × 6 = ?\n348 × 5 = ?\n629 × 1 = ?\n" drill --count 3 --seed 7
      --settings "${CMAKE_CURRENT_LIST_DIR}/DrillCheckSettings.cfg")
