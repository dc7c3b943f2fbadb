# The picture library against its catalogue, and the program's own resources.
quizorb_add_test(test_art
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ArtLibraryTest.cpp ${CMAKE_CURRENT_LIST_DIR}/ProgramResourcesTest.cpp
  LIBS quizorb_artcatalogue
  QT)
if(TARGET test_art)
  add_dependencies(test_art artpack)
  target_compile_definitions(test_art PRIVATE
    QUIZORB_ART_CATALOGUE="${QUIZORB_ART_CATALOGUE}"
    QUIZORB_ARTPACK="${QUIZORB_RUNTIME_DIR}/artpack.dll")
endif()
