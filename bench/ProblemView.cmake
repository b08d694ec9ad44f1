# The practice screen: "next problem" to the new statement painted for every problem variation,
# and the resident memory of a long run. Qt is needed, so it is a binary of its own.
if(TARGET ProblemView)
  add_executable(quennet_practice_bench ProblemViewBench.cpp)
  set_target_properties(quennet_practice_bench PROPERTIES AUTOMOC ON)
  target_link_libraries(quennet_practice_bench PRIVATE quennet_options ProblemView
    ProblemViewplugin VelquorCatalog benchmark::benchmark Qt6::Quick)
endif()
