# The game with its launcher, its assets, an icon and an entry in the desktop's menu.
configure_file(${CMAKE_CURRENT_LIST_DIR}/tilepop-play ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/tilepop-play COPYONLY)

install(TARGETS tilepop)
install(PROGRAMS ${CMAKE_CURRENT_LIST_DIR}/tilepop-play DESTINATION bin)
install(DIRECTORY ${TILEPOP_ASSETS_DIR}/res ${TILEPOP_ASSETS_DIR}/streamingAssets DESTINATION share/tilepop)
install(FILES ${TILEPOP_ASSETS_DIR}/res/icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME tilepop.png)
install(FILES ${PROJECT_SOURCE_DIR}/docs/credits.md DESTINATION share/doc/tilepop)

# The entry names the launcher by its whole path, and the prefix is known only while installing.
install(CODE "
    get_filename_component(prefix \"\${CMAKE_INSTALL_PREFIX}\" ABSOLUTE)
    configure_file(\"${CMAKE_CURRENT_LIST_DIR}/tilepop.desktop.in\" \"${CMAKE_CURRENT_BINARY_DIR}/tilepop.desktop\" @ONLY)
")
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/tilepop.desktop DESTINATION share/applications)
