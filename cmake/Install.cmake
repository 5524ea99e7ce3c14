# What `cmake --install` puts under its prefix. The program finds the resources from its own place (ResourceFolder).
install(TARGETS honeyguard DESTINATION bin)
install(DIRECTORY ${CMAKE_BINARY_DIR}/res DESTINATION share/honeyguard PATTERN .ledger EXCLUDE)
install(FILES ${CMAKE_BINARY_DIR}/res/images/app_icon.png
        DESTINATION share/icons/hicolor/128x128/apps RENAME honeyguard.png)

# The entry names the program in full, since a desktop's PATH may lack the prefix, and that is known only when installing.
install(CODE "
    get_filename_component(prefix \"\${CMAKE_INSTALL_PREFIX}\" ABSOLUTE)
    configure_file(\"${CMAKE_CURRENT_LIST_DIR}/honeyguard.desktop.in\" \"${CMAKE_BINARY_DIR}/honeyguard.desktop\" @ONLY)")
install(FILES ${CMAKE_BINARY_DIR}/honeyguard.desktop DESTINATION share/applications)
