# `sorbix --figure` as a script uses it: each case's exit status, the file written whole in its
# format, and nothing written, nothing left behind and an old file kept where it fails. Run
# without a display, as on a server (under an emulator, which may need one itself, with the
# display it has).
#   cmake -DPROGRAM=<command> -DDATA=<data file> -DWORK=<folder> [-DRSVG=<rsvg-convert>]
#         [-DEMULATED=ON] -P figure_command.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(WRITE "${WORK}/error.txt" "1 0.4\n2 x\n")
file(WRITE "${WORK}/kept.svg" "an older figure")
file(MAKE_DIRECTORY "${WORK}/folder.svg")

# figure(<name> <expected status> <message expected on standard error, or ""> <arguments>...)
set(no_display --unset=DISPLAY --unset=WAYLAND_DISPLAY)
if(EMULATED)
    set(no_display "")
endif()
function(figure name expected message)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env ${no_display} --unset=QT_QPA_PLATFORM ${PROGRAM} --figure
                ${ARGN}
        ERROR_VARIABLE errors
        RESULT_VARIABLE status
        TIMEOUT 120)
    if(NOT status STREQUAL "${expected}")
        message(SEND_ERROR "${name}: exit status ${status}, expected ${expected}:\n${errors}")
    endif()
    if(message)
        string(FIND "${errors}" "${message}" found)
        if(found EQUAL -1)
            message(SEND_ERROR "${name}: no \"${message}\" in:\n${errors}")
        endif()
    endif()
endfunction()

# require_start(<file> <hex of its first bytes>)
function(require_start file hex)
    if(NOT EXISTS "${file}")
        message(SEND_ERROR "${file} was not written")
        return()
    endif()
    string(LENGTH "${hex}" digits)
    math(EXPR bytes "${digits} / 2")
    file(READ "${file}" start LIMIT ${bytes} HEX)
    if(NOT start STREQUAL "${hex}")
        message(SEND_ERROR "${file} begins with ${start}, not ${hex}")
    endif()
endfunction()

figure(svg 0 "" "${WORK}/figure.svg" "${DATA}")
require_start("${WORK}/figure.svg" "3c3f786d6c") # <?xml
file(READ "${WORK}/figure.svg" svg)
foreach(part IN ITEMS "width=\"80mm\"" "height=\"60mm\"" ">C</text>" ">G</text>")
    string(FIND "${svg}" "${part}" found)
    if(found EQUAL -1)
        message(SEND_ERROR "no ${part} in the SVG")
    endif()
endforeach()
if(RSVG)
    execute_process(COMMAND "${RSVG}" "${WORK}/figure.svg" -o "${WORK}/rendered.png"
                    RESULT_VARIABLE rendered)
    if(NOT rendered EQUAL 0)
        message(SEND_ERROR "rsvg-convert could not draw the SVG")
    endif()
endif()

figure(pdf_with_band 0 "" "${WORK}/figure.pdf" "${DATA}" --models langmuir,freundlich --band)
require_start("${WORK}/figure.pdf" "25504446") # %PDF
file(STRINGS "${WORK}/figure.pdf" page REGEX "/MediaBox")
string(FIND "${page}" "/MediaBox [0 0 227.000000 170.000000]" found)
if(found EQUAL -1)
    message(SEND_ERROR "the PDF's page is not 80 × 60 mm")
endif()

figure(png 0 "" "${WORK}/figure.png" "${DATA}")
require_start("${WORK}/figure.png" "89504e470d0a1a0a")

# Refused before anything is computed or written.
figure(unknown_extension 2 ".svg, .pdf" "${WORK}/figure.bmp" "${DATA}")
figure(unknown_model 2 "unknown model nobody" "${WORK}/model.svg" "${DATA}" --models nobody)
figure(unknown_option 2 "unknown option --size" "${WORK}/option.svg" "${DATA}" --size 3)
figure(no_file 2 "usage: sorbix --figure" "${WORK}/alone.svg")
figure(bad_columns 2 "usage: sorbix --figure" "${WORK}/columns.svg" "${DATA}" --columns 1)
# A file that gives no figure, and one that cannot be read: the older figure stays.
figure(run_error 1 "sorbix: " "${WORK}/kept.svg" "${WORK}/error.txt")
figure(missing_file 1 "no-such-file.txt" "${WORK}/kept.svg" "${WORK}/no-such-file.txt")
file(READ "${WORK}/kept.svg" kept)
if(NOT kept STREQUAL "an older figure")
    message(SEND_ERROR "a failed figure changed the older one")
endif()
# An OUT that cannot be written: the message names it.
figure(unwritable 2 "folder.svg" "${WORK}/folder.svg" "${DATA}")

file(GLOB left RELATIVE "${WORK}" "${WORK}/*")
list(SORT left)
set(expected error.txt figure.pdf figure.png figure.svg folder.svg kept.svg)
if(RSVG)
    list(APPEND expected rendered.png)
    list(SORT expected)
endif()
if(NOT left STREQUAL expected)
    message(SEND_ERROR "files left: ${left}, expected: ${expected}")
endif()
