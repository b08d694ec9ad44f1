# "Statement ready" for every problem variation and the memory of statements built and dropped.
# Qt is needed, so it is a binary of its own, left out of core-only builds.
if(TARGET ZudoVireView)
  add_executable(quennet_statement_bench ZudoVireViewBench.cpp)
  set_target_properties(quennet_statement_bench PROPERTIES AUTOMOC ON)
  target_link_libraries(quennet_statement_bench PRIVATE quennet_options ZudoVireView
    ZudoVireViewplugin VelquorCatalog benchmark::benchmark Qt6::Quick)
endif()
