# Reading aloud: from a tap on the speaker to the engine's "speaking", with the recording engine
# of the tests (our own path: the speaker, its thread, the engine's report) and with the
# desktop's engine where it can speak; and how long the first engine start takes. Qt is needed,
# so it is a binary of its own.
if(TARGET Speech)
  add_executable(quennet_speech_bench SpeechBench.cpp)
  set_target_properties(quennet_speech_bench PROPERTIES AUTOMOC ON)
  target_link_libraries(quennet_speech_bench PRIVATE quennet_options Speech SpeechTestEngine
    benchmark::benchmark Qt6::Core)
endif()
