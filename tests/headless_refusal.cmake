# Gives the headless tool something that is no regular file and requires the desktop program's
# refusal, at once: plain mode exits 2 with the message on standard error, a table prints an
# error row with it and exits 1.
#   cmake -DTOOL=<command;args> -DKIND=device|fifo -DMODE=plain|table -DWORK=<folder>
#         -P headless_refusal.cmake
# A device (/dev/zero) would be read for ever, a FIFO with no writer would wait for ever.
if(KIND STREQUAL "fifo")
    file(REMOVE_RECURSE "${WORK}")
    file(MAKE_DIRECTORY "${WORK}")
    set(file "${WORK}/data.fifo")
    execute_process(COMMAND mkfifo "${file}" RESULT_VARIABLE made)
    if(NOT made EQUAL 0)
        message(FATAL_ERROR "mkfifo failed")
    endif()
else()
    set(file /dev/zero)
endif()
set(table_option "")
if(MODE STREQUAL "table")
    set(table_option --table)
endif()
execute_process(
    COMMAND ${TOOL} ${table_option} "${file}"
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors
    RESULT_VARIABLE status
    TIMEOUT 30)
set(message "Не удалось прочитать файл «${file}».")
if(MODE STREQUAL "table")
    set(expected_status 1)
    string(FIND "${output}" "\n${file}\terror\t${message}\t" found)
else()
    set(expected_status 2)
    string(FIND "${errors}" "sorbix-headless: ${message}\n" found)
endif()
if(NOT status STREQUAL "${expected_status}" OR found EQUAL -1)
    message(FATAL_ERROR "exit status ${status} (expected ${expected_status}); output:\n"
                        "${output}\nstandard error:\n${errors}")
endif()
