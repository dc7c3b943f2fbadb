# Picture library access, the program's own resources (icon, cursors) and
# the cache of drawn pictures that the boards copy into their frames.
if(TARGET quizorb_ui)
  target_sources(quizorb_ui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/Art.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Art.h
    ${CMAKE_CURRENT_LIST_DIR}/ProgramResources.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ProgramResources.h
    ${CMAKE_CURRENT_LIST_DIR}/RawPicture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RawPicture.h
    ${CMAKE_CURRENT_LIST_DIR}/SpriteCache.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SpriteCache.h
    ${CMAKE_CURRENT_LIST_DIR}/resources/program.qrc
  )
endif()
