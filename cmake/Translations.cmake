# The desktop program's translations: Russian is the source language of every text, and each
# translations/sorbix_<language>.ts holds one other language. At build time the texts are taken
# afresh from the sources (lupdate) into a copy of the .ts file, which lrelease compiles; the
# build fails when any text has no finished translation. The compiled .qm files are embedded
# as resources under :/i18n, so that nothing is loaded from beside the program.
#
# The tools are the build machine's own (Debian: qt6-l10n-tools), also in a cross build.
find_program(SORBIX_LUPDATE NAMES lupdate lupdate-qt6 HINTS /usr/lib/qt6/bin REQUIRED)
find_program(SORBIX_LRELEASE NAMES lrelease lrelease-qt6 HINTS /usr/lib/qt6/bin REQUIRED)

# sorbix_add_translations(<target> TS_FILES <file.ts>... SOURCE_DIRS <dir>...)
function(sorbix_add_translations target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "TS_FILES;SOURCE_DIRS")
    set(sources "")
    foreach(dir IN LISTS arg_SOURCE_DIRS)
        file(GLOB_RECURSE dir_sources CONFIGURE_DEPENDS "${dir}/*.cpp" "${dir}/*.h")
        list(APPEND sources ${dir_sources})
    endforeach()
    set(qm_files "")
    foreach(ts IN LISTS arg_TS_FILES)
        get_filename_component(name "${ts}" NAME_WE)
        set(qm "${CMAKE_CURRENT_BINARY_DIR}/translations/${name}.qm")
        add_custom_command(OUTPUT "${qm}"
            COMMAND ${CMAKE_COMMAND} -DLUPDATE=${SORBIX_LUPDATE} -DLRELEASE=${SORBIX_LRELEASE}
                    -DTS_FILE=${ts} -DQM_FILE=${qm} "-DSOURCE_DIRS=${arg_SOURCE_DIRS}"
                    -P ${PROJECT_SOURCE_DIR}/cmake/release_translation.cmake
            DEPENDS ${ts} ${sources} ${PROJECT_SOURCE_DIR}/cmake/release_translation.cmake
            COMMENT "Checking and compiling the translation ${name}"
            VERBATIM)
        list(APPEND qm_files "${qm}")
    endforeach()
    qt_add_resources(${target} "translations" PREFIX "/i18n"
        BASE "${CMAKE_CURRENT_BINARY_DIR}/translations" FILES ${qm_files})
endfunction()
