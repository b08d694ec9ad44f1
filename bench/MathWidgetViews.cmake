# One frame of each manipulative widget's scene, a number-line drag to its frame, and (run by
# hand with --idle-cpu SECONDS) the CPU of an idle 30 fps view. Qt is needed, so it is a binary
# of its own, left out of core-only builds.
if(TARGET MathWidgetViews)
  add_executable(quennet_widget_bench MathWidgetViewsBench.cpp)
  set_target_properties(quennet_widget_bench PROPERTIES AUTOMOC ON)
  target_link_libraries(quennet_widget_bench PRIVATE quennet_options MathWidgetViews
    MathWidgetViewsplugin AnimView UiKit benchmark::benchmark Qt6::Quick)
endif()
