# Makes a worksheet with a fresh seed, then again from the code it printed, and expects the two
# PDFs to read the same (pdftotext) and the second to print the same code.
execute_process(COMMAND ${PROGRAM} worksheet "Early math.Counting.matching, up to 5, includes 0"
                        "Number theory.Even or Odd.positive numbers" -n 9 --columns 3 --paper letter
                        --out ${OUT}-1.pdf
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0 OR NOT out MATCHES "code ([0-9A-Z-]+),")
  message(FATAL_ERROR "first sheet: exit ${code}: ${out}${err}")
endif()
set(sheet_code ${CMAKE_MATCH_1})
execute_process(COMMAND ${PROGRAM} worksheet --code ${sheet_code} --out ${OUT}-2.pdf
  RESULT_VARIABLE code OUTPUT_VARIABLE out2 ERROR_VARIABLE err)
if(NOT code EQUAL 0 OR NOT out2 MATCHES "code ${sheet_code},")
  message(FATAL_ERROR "sheet from ${sheet_code}: exit ${code}: ${out2}${err}")
endif()
foreach(i 1 2)
  execute_process(COMMAND pdftotext -layout ${OUT}-${i}.pdf - OUTPUT_VARIABLE text${i}
    RESULT_VARIABLE code)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "pdftotext failed on ${OUT}-${i}.pdf")
  endif()
endforeach()
if(NOT text1 STREQUAL text2)
  message(FATAL_ERROR "the sheet made from ${sheet_code} reads differently")
endif()
string(FIND "${text1}" "${sheet_code}" at)
if(at LESS 0)
  message(FATAL_ERROR "the code ${sheet_code} is not printed on the sheet")
endif()
