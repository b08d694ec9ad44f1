# Runs PROGRAM with ARGS ("|"-separated) and expects bad-argument handling: exit code 2,
# nothing on standard output and one line on standard error starting with "NAME: ".
string(REPLACE "|" ";" arguments "${ARGS}")
execute_process(COMMAND ${PROGRAM} ${arguments}
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 2)
  message(FATAL_ERROR "exit code ${code}, expected 2; stderr: ${err}")
endif()
if(NOT out STREQUAL "")
  message(FATAL_ERROR "unexpected output: ${out}")
endif()
if(NOT err MATCHES "^${NAME}: [^\n]+\n$")
  message(FATAL_ERROR "not one line on stderr: '${err}'")
endif()
