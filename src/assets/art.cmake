# Picture library access and the program's own resources (icon, cursors).
if(TARGET quizorb_ui)
  target_sources(quizorb_ui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/Art.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Art.h
    ${CMAKE_CURRENT_LIST_DIR}/ProgramResources.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ProgramResources.h
    ${CMAKE_CURRENT_LIST_DIR}/resources/program.qrc
  )
endif()
