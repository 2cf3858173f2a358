# File names outside any ANSI code page on the headless tool's command line: the tool must open
# them and write them into its output as UTF-8, as they were given.
#   cmake -DTOOL=<command;args> -DDATA=<a data file> -DWORK=<folder> -P headless_unicode_names.cmake
set(name "данные αβγ.txt")      # Cyrillic and Greek: no single code page holds both
set(missing "нет файла ω.txt")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(COPY_FILE "${DATA}" "${WORK}/${name}")

function(run_tool)
    execute_process(
        COMMAND ${TOOL} ${ARGN}
        WORKING_DIRECTORY "${WORK}"
        OUTPUT_VARIABLE output
        ERROR_VARIABLE errors
        RESULT_VARIABLE status)
    set(output "${output}" PARENT_SCOPE)
    set(errors "${errors}" PARENT_SCOPE)
    set(status "${status}" PARENT_SCOPE)
endfunction()

function(require condition_text)
    if(NOT (${ARGN}))
        message(FATAL_ERROR "${condition_text}; exit status ${status}; output:\n${output}\n"
                            "standard error:\n${errors}")
    endif()
endfunction()

run_tool(--table "${name}" "${missing}")
string(FIND "${output}" "\n${name}\tcompleted\t\t1.706E+01\t" completed)
string(FIND "${output}" "\n${missing}\terror\tНе удалось прочитать файл «${missing}».\t" refused)
require("the table does not name both files as given" status EQUAL 1 AND NOT completed EQUAL -1
        AND NOT refused EQUAL -1)

run_tool("${name}")
string(FIND "${output}" "outcome completed\nlines 10\n" completed)
require("the plain run did not read the file" status EQUAL 0 AND NOT completed EQUAL -1)

run_tool("${missing}")
require("the plain run did not refuse the missing file by its name"
        status EQUAL 2 AND errors STREQUAL "sorbix-headless: Не удалось прочитать файл «${missing}».\n")
