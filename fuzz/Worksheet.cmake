# The worksheet code is typed in by people (quennet-render worksheet --code, the app).
quennet_fuzzer(fuzz_worksheet_code
  SOURCES FuzzWorksheetCode.cpp ${PROJECT_SOURCE_DIR}/Worksheet/WorksheetCode.cpp
  DEPS Foundation)
