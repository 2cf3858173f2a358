# Runs the headless tool where its output cannot all be written and requires the exit status
# that says so.
#   cmake -DTOOL=<command;args> -DARGS=<arguments> [-DDEVICE=<file>] -P output_lost.cmake
# With DEVICE, standard output goes to that file (/dev/full: every write fails); without it,
# TOOL is expected to begin with a command that takes the output away itself.
set(output "")
if(DEVICE)
    set(output OUTPUT_FILE "${DEVICE}")
endif()
execute_process(
    COMMAND ${TOOL} ${ARGS}
    ${output}
    ERROR_VARIABLE errors
    RESULT_VARIABLE status)
if(NOT status EQUAL 2)
    message(FATAL_ERROR "the tool exited with ${status}, not 2; standard error:\n${errors}")
endif()
if(NOT errors MATCHES "the output could not be written")
    message(FATAL_ERROR "the tool did not say that its output was lost:\n${errors}")
endif()
