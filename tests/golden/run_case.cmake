# Runs the headless tool on one golden case and compares its whole output byte for byte.
#   cmake -DTOOL=<command;args> -DCASE_DIR=<dir> [-DACTUAL=<file>] -P run_case.cmake
# A case directory holds the data texts 1.txt, 2.txt, ... (run in that order), an optional
# file "args" with the options, and expected.out.
file(GLOB inputs RELATIVE "${CASE_DIR}" "${CASE_DIR}/*.txt")
list(SORT inputs COMPARE NATURAL)
set(options "")
if(EXISTS "${CASE_DIR}/args")
    file(READ "${CASE_DIR}/args" options)
    string(STRIP "${options}" options)
    separate_arguments(options UNIX_COMMAND "${options}")
endif()
execute_process(
    COMMAND ${TOOL} ${options} ${inputs}
    WORKING_DIRECTORY "${CASE_DIR}"
    OUTPUT_VARIABLE actual
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the tool exited with ${status}")
endif()
if(ACTUAL)
    file(WRITE "${ACTUAL}" "${actual}")
endif()
file(READ "${CASE_DIR}/expected.out" expected)
if(NOT actual STREQUAL expected)
    message(FATAL_ERROR "output differs from ${CASE_DIR}/expected.out:\n${actual}")
endif()
