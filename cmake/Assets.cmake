# TILEPOP_ASSETS_DIR is the folder of everything the game loads, and the target `assets` fills it. A build that is
# given another build's folder (as the web build is, which cannot run the builder) takes it as it stands.
set(own_assets ${PROJECT_BINARY_DIR}/assets)
set(TILEPOP_ASSETS_DIR ${own_assets} CACHE PATH "The built assets; name an existing folder to build none")

if(TILEPOP_ASSETS_DIR STREQUAL own_assets AND NOT EMSCRIPTEN)
    # It runs every time: the builder knows best what has changed.
    add_custom_target(assets ALL
        COMMAND tilepop-assets build ${PROJECT_SOURCE_DIR} ${TILEPOP_ASSETS_DIR}
        COMMENT "Building assets"
        VERBATIM)
else()
    add_custom_target(assets)
    # Programs look for the assets beside their own folder.
    if(NOT EXISTS ${own_assets} AND NOT EMSCRIPTEN)
        file(CREATE_LINK ${TILEPOP_ASSETS_DIR} ${own_assets} SYMBOLIC)
    endif()
endif()
