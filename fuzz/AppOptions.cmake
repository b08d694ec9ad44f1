# The app's command line is read without Qt, so the core fuzz build checks it (and the route
# check against the catalog).
quennet_fuzzer(fuzz_app_options
  SOURCES FuzzAppOptions.cpp ${PROJECT_SOURCE_DIR}/Velquor/AppOptions.cpp
  DEPS Common VelquorCatalog)
