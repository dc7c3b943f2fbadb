# Sound playback: PlayWav and the Qt Multimedia player behind it.
if(TARGET quizorb_ui)
  target_sources(quizorb_ui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/Sound.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SoundEffectPlayer.cpp)
endif()
