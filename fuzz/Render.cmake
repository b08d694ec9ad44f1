# The command line of quennet-render is read without Qt, so the core fuzz build checks it.
quennet_fuzzer(fuzz_render_arguments
  SOURCES FuzzRenderArguments.cpp ${PROJECT_SOURCE_DIR}/tools/render/RenderArguments.cpp
  DEPS MathLayout)
# The widget options quennet-render --widgets reads are outside text too.
quennet_fuzzer(fuzz_render_widgets
  SOURCES FuzzRenderWidgets.cpp ${PROJECT_SOURCE_DIR}/tools/render/WidgetsJson.cpp
  DEPS ZudoVire nlohmann_json::nlohmann_json)
