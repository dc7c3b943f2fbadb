target_sources(quizorb_ui PRIVATE /work/stubs/shell/ArtStub.cpp)
