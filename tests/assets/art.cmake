# The picture library against its catalogue, its 2x and 3x versions and
# each language's libraries against it, the raw picture format they use, and
# the program's own resources.
quizorb_add_test(test_art
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ArtLibraryTest.cpp ${CMAKE_CURRENT_LIST_DIR}/ScaledArtLibrariesTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ProgramResourcesTest.cpp ${CMAKE_CURRENT_LIST_DIR}/RawPictureTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LanguageLibrariesTest.cpp
  LIBS quizorb_artcatalogue
  QT)
if(TARGET test_art)
  add_dependencies(test_art artpack artpack_2x artpack_3x artpack_languages quizorb_translations)
  target_compile_definitions(test_art PRIVATE
    QUIZORB_ART_CATALOGUE="${QUIZORB_ART_CATALOGUE}"
    QUIZORB_ARTPACK="${QUIZORB_RUNTIME_DIR}/artpack.dll"
    QUIZORB_ARTPACK_2X="${QUIZORB_RUNTIME_DIR}/artpack@2x.dll"
    QUIZORB_ARTPACK_3X="${QUIZORB_RUNTIME_DIR}/artpack@3x.dll")
endif()

# The generator lists the library through the program's own loader.
if(TARGET artgen)
  add_test(NAME ArtgenListsTheLibrary COMMAND artgen --list ${QUIZORB_RUNTIME_DIR}/artpack.dll)
  set_tests_properties(ArtgenListsTheLibrary PROPERTIES
    LABELS qt
    ENVIRONMENT QT_QPA_PLATFORM=offscreen
    PASS_REGULAR_EXPRESSION "bitmap 1085 189 57.*png 1179 280 64.*jpg 1020 600 600")
endif()

# The cache of drawn squares that the boards copy into their frames.
quizorb_add_test(test_sprites SOURCES ${CMAKE_CURRENT_LIST_DIR}/SpriteCacheTest.cpp QT)
