# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the parity tables of the desktop's core (DESKTOP) and of the page's
# WebAssembly core (WASM, under NODE), and fails unless they wrote the same
# bytes; on a difference it shows the first lines that differ.
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND ${DESKTOP} OUTPUT_FILE ${OUT}/desktop.txt RESULT_VARIABLE desktop_result)
execute_process(COMMAND ${NODE} ${WASM} OUTPUT_FILE ${OUT}/wasm.txt RESULT_VARIABLE wasm_result)
if(NOT desktop_result EQUAL 0 OR NOT wasm_result EQUAL 0)
  message(FATAL_ERROR "parity tables failed: desktop ${desktop_result}, wasm ${wasm_result}")
endif()
file(SIZE ${OUT}/desktop.txt size)
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/desktop.txt ${OUT}/wasm.txt
                RESULT_VARIABLE same)
if(NOT same EQUAL 0)
  execute_process(COMMAND diff ${OUT}/desktop.txt ${OUT}/wasm.txt OUTPUT_VARIABLE difference)
  string(SUBSTRING "${difference}" 0 4000 difference)
  message(FATAL_ERROR "the wasm core's tables differ from the desktop's:\n${difference}")
endif()
message(STATUS "the desktop's and the wasm core's tables agree (${size} bytes)")
