# What `cmake --install` puts under its prefix. The program finds the resources from its own place (ResourceFolder).
# Installing writes nothing into the build folder but CMake's own list of what it installed. It copies only what was
# built: the `play` build preset, which ./play builds, names every target that makes something installed here.
set(HONEYGUARD_ID example.honeyguard.Honeyguard) # names the desktop entry, its metainfo and the icon

install(TARGETS honeyguard DESTINATION bin)
install(DIRECTORY ${CMAKE_BINARY_DIR}/res DESTINATION share/honeyguard PATTERN .ledger EXCLUDE)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/honeyguard.6 DESTINATION share/man/man6)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${HONEYGUARD_ID}.metainfo.xml DESTINATION share/metainfo)

# The desktop's icons are the window's, baked at every size. The scalable one is written last.
file(GLOB_RECURSE drawings CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/res/*.svg)
set(icons ${CMAKE_BINARY_DIR}/icons)
add_custom_command(OUTPUT ${icons}/hicolor/scalable/apps/${HONEYGUARD_ID}.svg
    COMMAND baker --icons ${PROJECT_SOURCE_DIR}/res images/app_icon.svg ${HONEYGUARD_ID} ${icons}
    DEPENDS baker ${drawings}
    COMMENT "Baking the desktop's icons"
    VERBATIM)
add_custom_target(icons ALL DEPENDS ${icons}/hicolor/scalable/apps/${HONEYGUARD_ID}.svg)
install(DIRECTORY ${icons}/hicolor DESTINATION share/icons)

# The entry names the program in full, since a desktop's PATH may lack the prefix, and that is known only when installing.
install(CODE "
    get_filename_component(prefix \"\${CMAKE_INSTALL_PREFIX}\" ABSOLUTE)
    file(READ \"${CMAKE_CURRENT_LIST_DIR}/${HONEYGUARD_ID}.desktop.in\" entry)
    string(CONFIGURE \"\${entry}\" entry @ONLY)
    set(entry_file \"\$ENV{DESTDIR}\${prefix}/share/applications/${HONEYGUARD_ID}.desktop\")
    message(STATUS \"Installing: \${entry_file}\")
    file(WRITE \"\${entry_file}\" \"\${entry}\")
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${entry_file}\")")

# An earlier version named its entry and icon plainly; left behind, they would put the game in the menu twice.
install(CODE "
    get_filename_component(prefix \"\${CMAKE_INSTALL_PREFIX}\" ABSOLUTE)
    file(REMOVE \"\$ENV{DESTDIR}\${prefix}/share/applications/honeyguard.desktop\"
                \"\$ENV{DESTDIR}\${prefix}/share/icons/hicolor/128x128/apps/honeyguard.png\")")
