# A 100-problem worksheet with its key and explanations, written as a PDF; the counter gives
# its size. Qt is needed, so it is a binary of its own, left out of core-only builds.
if(TARGET Worksheet)
  add_executable(quennet_worksheet_bench WorksheetBench.cpp)
  target_link_libraries(quennet_worksheet_bench PRIVATE quennet_options Worksheet WorksheetCore
    VelquorCatalog AnimView benchmark::benchmark Qt6::Gui)
endif()
