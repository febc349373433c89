# Writes the demo logbook afresh with its generator and compares it byte for byte with the
# committed samples/demo-logbook.bin (the test demo_logbook_is_generated).
#   cmake -DGENERATOR=make_demo_logbook -DOUT=fresh.bin -DCOMMITTED=demo-logbook.bin -P CheckDemoLogbook.cmake
execute_process(COMMAND ${GENERATOR} ${OUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "make_demo_logbook failed (${status})")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT} ${COMMITTED} RESULT_VARIABLE differs)
if(NOT differs EQUAL 0)
  message(FATAL_ERROR "samples/demo-logbook.bin is not what make_demo_logbook writes: "
                      "run it and commit the file again (see samples/README.md)")
endif()
