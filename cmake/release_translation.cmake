# cmake -DLUPDATE=... -DLRELEASE=... -DTS_FILE=<file.ts> -DQM_FILE=<file.qm>
#       -DSOURCE_DIRS=<dir;dir...> -P release_translation.cmake
# Takes the translatable texts afresh from the sources into a copy of TS_FILE, so that a text
# that was added or changed since the .ts file was last updated counts as untranslated, and
# compiles the copy into QM_FILE. Fails, naming the texts, when any is not finished.
get_filename_component(qm_dir "${QM_FILE}" DIRECTORY)
get_filename_component(name "${TS_FILE}" NAME)
set(copy "${qm_dir}/${name}")
file(MAKE_DIRECTORY "${qm_dir}")
file(COPY_FILE "${TS_FILE}" "${copy}")

# Messages of the Qt-free units mark their texts with SORBIX_TRANSLATABLE, which reads as
# QT_TRANSLATE_NOOP does.
execute_process(
    COMMAND "${LUPDATE}" -silent -locations none -extensions cpp,h
            -tr-function-alias QT_TRANSLATE_NOOP+=SORBIX_TRANSLATABLE ${SOURCE_DIRS} -ts "${copy}"
    RESULT_VARIABLE status
    ERROR_VARIABLE errors)
if(NOT status EQUAL 0 OR errors)
    message(FATAL_ERROR "lupdate failed on ${TS_FILE}:\n${errors}")
endif()

file(READ "${copy}" ts)
string(REGEX MATCHALL "<source>[^<]*</source>[ \n\r\t]*<translation type=\"unfinished\"" missing
       "${ts}")
if(missing)
    string(REGEX REPLACE "<source>([^<]*)</source>[^;]*" "  \\1\n" missing "${missing}")
    string(REPLACE ";" "" missing "${missing}")
    message(FATAL_ERROR "${TS_FILE} has no finished translation of:\n${missing}"
                        "Run scripts/update-translations, translate, and mark them finished.")
endif()

execute_process(
    COMMAND "${LRELEASE}" -silent -nounfinished "${copy}" -qm "${QM_FILE}"
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "lrelease failed on ${TS_FILE}")
endif()
