# Run after a test program is linked: writes the names of its GoogleTest
# suites, one a line, to OUTPUT. The ctest script of the program reads them.
#   cmake -DTEST_PROGRAM=<file> -DOUTPUT=<file> -P ListTestSuites.cmake
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${TEST_PROGRAM} --gtest_list_tests
    OUTPUT_VARIABLE listing
    RESULT_VARIABLE result
    TIMEOUT 60)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${TEST_PROGRAM} could not list its tests: ${result}")
endif()
# Suites start in the first column and end in a full stop; a typed or
# value-parameterised one may carry a comment after it.
string(REGEX MATCHALL "(^|\n)[^ \n#][^ \n]*\\." suites "${listing}")
list(TRANSFORM suites REPLACE "^\n" "")
list(TRANSFORM suites REPLACE "\\.$" "")
list(JOIN suites "\n" text)
file(WRITE ${OUTPUT}.new "${text}\n")
file(RENAME ${OUTPUT}.new ${OUTPUT})
