# The Windows program's resources: the flask as its icon, packed by tools/pack-icon from the
# drawn pictures at the sizes Windows asks for, and its version information.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

function(sorbix_add_windows_resources target)
    set(pictures ${PROJECT_SOURCE_DIR}/windows/pictures)
    set(icon_pictures ${pictures}/flask_16.png ${pictures}/flask.png ${pictures}/flask_48.png
                      ${pictures}/flask_256.png)
    set(SORBIX_ICON_FILE ${CMAKE_CURRENT_BINARY_DIR}/sorbix.ico)
    add_custom_command(OUTPUT ${SORBIX_ICON_FILE}
        COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/pack-icon ${SORBIX_ICON_FILE}
                ${icon_pictures}
        DEPENDS ${PROJECT_SOURCE_DIR}/tools/pack-icon ${icon_pictures}
        COMMENT "Packing the program icon")
    # "1.03" is version 1, minor 3 in the numeric fields.
    math(EXPR SORBIX_VERSION_MINOR_NUMBER "${PROJECT_VERSION_MINOR}")
    set(resource_file ${CMAKE_CURRENT_BINARY_DIR}/sorbix.rc)
    configure_file(${PROJECT_SOURCE_DIR}/windows/sorbix.rc.in ${resource_file} @ONLY)
    # windres reads the icon while compiling the script, which CMake's scan does not see.
    set_source_files_properties(${resource_file} PROPERTIES OBJECT_DEPENDS ${SORBIX_ICON_FILE})
    target_sources(${target} PRIVATE ${resource_file})
endfunction()
