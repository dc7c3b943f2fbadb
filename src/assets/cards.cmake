# The playing-card renderer (cdtInit / cdtDraw) and its pictures.
if(TARGET quizorb_ui)
  target_sources(quizorb_ui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/CardLibrary.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CardFaces.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CardCourt.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CardSuits.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CardDesigns.cpp)
endif()
