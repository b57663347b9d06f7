# Run after a test program is linked: writes the CTest file that runs it one suite to a process.
#   cmake -D PROGRAM=<test program> -D OUT=<ctest file> -D WORKING_DIRECTORY=<dir> -P gtest_suites_list.cmake
execute_process(COMMAND ${PROGRAM} --gtest_list_tests OUTPUT_VARIABLE listing RESULT_VARIABLE result
  TIMEOUT 120)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --gtest_list_tests failed (${result}):\n${listing}")
endif()
# A suite's line starts in the first column ("Suite." or "Prefix/Suite/0.  # TypeParam = ..."); its
# cases follow, indented.
string(REGEX MATCHALL "\n[A-Za-z0-9_/]+\\.(  #[^\n]*)?" suite_lines "\n${listing}")
set(content "")
foreach(line IN LISTS suite_lines)
  string(REGEX REPLACE "^\n([A-Za-z0-9_/]+)\\..*" "\\1" suite "${line}")
  string(APPEND content "add_test([=[${suite}]=] [=[${PROGRAM}]=] [=[--gtest_filter=${suite}.*]=])\n"
    "set_tests_properties([=[${suite}]=] PROPERTIES WORKING_DIRECTORY [=[${WORKING_DIRECTORY}]=])\n")
endforeach()
file(WRITE ${OUT} "${content}")
