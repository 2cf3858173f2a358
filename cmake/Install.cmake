# What `cmake --install` puts where: the two programs, and on Linux desktops the entry in the
# applications menu, the icon in every size and the software-centre description.
include(GNUInstallDirs)

install(TARGETS sorbix-headless RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET sorbix)
    install(TARGETS sorbix RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

# ---- Linux desktop integration (freedesktop.org menus, hicolor icons, AppStream) ----------
# The application id names the menu entry, the icon and the metainfo alike: desktops match
# them up by that name.
if(UNIX AND NOT APPLE AND TARGET sorbix)
    set(SORBIX_APPLICATION_ID io.github.sorbix.Sorbix)
    set(desktop_dir ${PROJECT_SOURCE_DIR}/desktop)
    set(pictures_dir ${PROJECT_SOURCE_DIR}/windows/pictures)

    install(FILES ${desktop_dir}/${SORBIX_APPLICATION_ID}.desktop
            DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${desktop_dir}/${SORBIX_APPLICATION_ID}.metainfo.xml
            DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

    # The window icon is drawn at 32 × 32; the larger sizes repeat its pixels (drawn by
    # scripts/draw-pictures), so the menu never shows a blurred flask.
    install(FILES ${pictures_dir}/flask.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps
            RENAME ${SORBIX_APPLICATION_ID}.png)
    foreach(size IN ITEMS 48 64 128 256)
        install(FILES ${pictures_dir}/flask_${size}.png
                DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
                RENAME ${SORBIX_APPLICATION_ID}.png)
    endforeach()
endif()
