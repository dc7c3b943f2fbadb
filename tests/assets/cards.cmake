quizorb_add_test(test_cards SOURCES ${CMAKE_CURRENT_LIST_DIR}/CardLibraryTest.cpp QT)
