# The command line of quennet-render is read without Qt, so the core fuzz build checks it.
quennet_fuzzer(fuzz_render_arguments
  SOURCES FuzzRenderArguments.cpp ${PROJECT_SOURCE_DIR}/tools/render/RenderArguments.cpp
  DEPS MathLayout)
