# Runs TOOL on FILE and fails unless it exits with EXIT_CODE and what it
# prints, on either stream, matches the regular expression OUTPUT.
execute_process(COMMAND ${TOOL} ${FILE}
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
# Qt may note on stderr that it made its own runtime folder; that is no part
# of what the tool says.
string(REGEX REPLACE "QStandardPaths: [^\n]*\n" "" err "${err}")
string(STRIP "${out}${err}" printed)
if(NOT result STREQUAL EXIT_CODE)
    message(FATAL_ERROR "exit code ${result}, expected ${EXIT_CODE}; printed:\n${printed}")
endif()
if(NOT printed MATCHES "${OUTPUT}")
    message(FATAL_ERROR "printed:\n${printed}\nexpected to match: ${OUTPUT}")
endif()
