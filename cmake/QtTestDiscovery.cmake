# One ctest entry per test function of a Qt Test program, as gtest_discover_tests does for
# GoogleTest, so that a failure names its function:
#
#   rq9_discover_qt_tests(TARGET [LABELS label...])
#
# The functions are asked of the program itself (PROGRAM -functions) when ctest starts and the
# program is newer than the list it wrote last; a cross build asks through its emulator (wine).
# Each entry runs PROGRAM FUNCTION, which runs the function with every data row, between the
# program's initTestCase and cleanupTestCase.
include_guard(GLOBAL)

set(_RQ9_QT_DISCOVERY_SCRIPT ${CMAKE_CURRENT_LIST_FILE})

function(rq9_discover_qt_tests target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LABELS")
  set(prefix "${CMAKE_CURRENT_BINARY_DIR}/${target}")
  set(include_file "${prefix}_qt_include.cmake")
  set(list_file "${prefix}_qt_tests.cmake")
  get_property(emulator TARGET ${target} PROPERTY CROSSCOMPILING_EMULATOR)
  if(NOT emulator AND CMAKE_CROSSCOMPILING_EMULATOR)
    set(emulator ${CMAKE_CROSSCOMPILING_EMULATOR})
  endif()
  list(JOIN arg_LABELS "," labels)
  # The file ctest reads: it lists the functions anew when the program changed, then adds them.
  file(GENERATE OUTPUT ${include_file} CONTENT
"set(_program \"$<TARGET_FILE:${target}>\")
set(_list \"${list_file}\")
if(NOT EXISTS \"\${_program}\")
  add_test(${target}_NOT_BUILT \"\${_program}\")
  return()
endif()
if(NOT EXISTS \"\${_list}\" OR \"\${_program}\" IS_NEWER_THAN \"\${_list}\")
  execute_process(COMMAND \"${CMAKE_COMMAND}\" -DTARGET=${target} \"-DPROGRAM=\${_program}\"
                  \"-DEMULATOR=${emulator}\" \"-DLABELS=${labels}\" \"-DOUTPUT=\${_list}\"
                  -P \"${_RQ9_QT_DISCOVERY_SCRIPT}\"
                  RESULT_VARIABLE _result)
  if(NOT _result EQUAL 0)
    add_test(${target}_DISCOVERY_FAILED \"\${_program}\" -functions)
    return()
  endif()
endif()
include(\"\${_list}\")
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()

# Run as a script (cmake -P) by the file above: writes OUTPUT, one add_test per function.
if(CMAKE_SCRIPT_MODE_FILE AND DEFINED PROGRAM)
  set(ENV{QT_QPA_PLATFORM} offscreen)
  # wine hands a Qt variable of the Linux side to its programs only under the name WINEQT_….
  set(ENV{WINEQT_QPA_PLATFORM} offscreen)
  execute_process(COMMAND ${EMULATOR} ${PROGRAM} -functions
                  OUTPUT_VARIABLE functions ERROR_VARIABLE errors RESULT_VARIABLE result
                  TIMEOUT 120)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} -functions failed (${result}): ${errors}")
  endif()
  string(REPLACE "\r" "" functions "${functions}")
  string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]*\\(\\)" functions "${functions}")
  set(command "")
  foreach(word ${EMULATOR} ${PROGRAM})
    string(APPEND command " [==[${word}]==]")
  endforeach()
  string(REPLACE "," ";" LABELS "${LABELS}")
  set(script "")
  set(count 0)
  foreach(function ${functions})
    string(REPLACE "()" "" function ${function})
    set(name "${TARGET}.${function}")
    string(APPEND script "add_test([==[${name}]==]${command} ${function})\n"
                         "set_tests_properties([==[${name}]==] PROPERTIES ENVIRONMENT "
                         "[==[QT_QPA_PLATFORM=offscreen;WINEQT_QPA_PLATFORM=offscreen]==]"
                         " LABELS [==[${LABELS}]==] RESOURCE_LOCK [==[${TARGET}]==])\n")
    math(EXPR count "${count} + 1")
  endforeach()
  if(count EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} -functions listed no test function")
  endif()
  file(WRITE ${OUTPUT} "${script}")
endif()
