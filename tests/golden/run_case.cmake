# Runs the headless tool on one golden case and compares its whole output byte for byte.
#   cmake -DTOOL=<command;args> -DCASE_DIR=<dir> [-DACTUAL=<file>] -P run_case.cmake
# A case directory holds the data texts 1.txt, 2.txt, ... (run in that order), an optional
# file "args" with the options, and expected.out. An optional file "files" names the data
# files in their order instead, for a case that needs a file that is not there; an optional
# file "status" holds the exit status the tool must end with (else 0); an optional file "stdin"
# is the tool's standard input (else it has none). The tool runs in the case directory, so file
# names in its output are the same on every system. An optional file "digits" holds a count N:
# numbers are then compared only up to the N-th digit after the digit before their decimal
# point, for output that takes transcendental functions, whose last bits differ between the C
# libraries of Linux and Windows. An optional file "expected.err" holds what it must write to
# standard error.
if(EXISTS "${CASE_DIR}/files")
    file(STRINGS "${CASE_DIR}/files" inputs)
else()
    file(GLOB inputs RELATIVE "${CASE_DIR}" "${CASE_DIR}/*.txt")
    list(SORT inputs COMPARE NATURAL)
endif()
set(options "")
if(EXISTS "${CASE_DIR}/args")
    file(READ "${CASE_DIR}/args" options)
    string(STRIP "${options}" options)
    separate_arguments(options UNIX_COMMAND "${options}")
endif()
set(expected_status 0)
if(EXISTS "${CASE_DIR}/status")
    file(READ "${CASE_DIR}/status" expected_status)
    string(STRIP "${expected_status}" expected_status)
endif()
set(standard_input "")
if(EXISTS "${CASE_DIR}/stdin")
    set(standard_input INPUT_FILE "${CASE_DIR}/stdin")
endif()
execute_process(
    COMMAND ${TOOL} ${options} ${inputs}
    ${standard_input}
    WORKING_DIRECTORY "${CASE_DIR}"
    OUTPUT_VARIABLE actual
    ERROR_VARIABLE actual_errors
    RESULT_VARIABLE status)
if(NOT status EQUAL expected_status)
    message(FATAL_ERROR "the tool exited with ${status}, not ${expected_status}")
endif()
if(ACTUAL)
    file(WRITE "${ACTUAL}" "${actual}")
endif()
file(READ "${CASE_DIR}/expected.out" expected)
if(EXISTS "${CASE_DIR}/digits")
    file(READ "${CASE_DIR}/digits" digits)
    string(STRIP "${digits}" digits)
    # CMake's regular expressions know no {n}: the digits are spelt out.
    string(REPEAT "[0-9]" ${digits} kept_digits)
    foreach(output IN ITEMS actual expected)
        string(REGEX REPLACE "([0-9]\\.${kept_digits})[0-9]+" "\\1" ${output} "${${output}}")
    endforeach()
endif()
if(NOT actual STREQUAL expected)
    message(FATAL_ERROR "output differs from ${CASE_DIR}/expected.out:\n${actual}")
endif()
if(EXISTS "${CASE_DIR}/expected.err")
    file(READ "${CASE_DIR}/expected.err" expected_errors)
    if(NOT actual_errors STREQUAL expected_errors)
        message(FATAL_ERROR "standard error differs from ${CASE_DIR}/expected.err:\n"
                            "${actual_errors}")
    endif()
endif()
