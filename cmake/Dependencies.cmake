# Every library is an installed package; packages.txt lists them.

# `portable_libraries` is what the game itself may use on every host: JSON, formatting, UTF-8 and stb.
add_library(portable_libraries INTERFACE)

if(EMSCRIPTEN)
    # The cross compiler must not see the machine's C library, so it gets a folder of links to these headers alone.
    set(links ${PROJECT_BINARY_DIR}/include)
    file(MAKE_DIRECTORY ${links})
    foreach(name nlohmann fmt stb utf8 utf8.h)
        file(CREATE_LINK /usr/include/${name} ${links}/${name} SYMBOLIC)
    endforeach()
    target_include_directories(portable_libraries SYSTEM INTERFACE ${links})

    add_library(fmt STATIC ${CMAKE_CURRENT_LIST_DIR}/fmt.cpp)
    target_include_directories(fmt SYSTEM PRIVATE ${links})
    target_link_libraries(portable_libraries INTERFACE fmt)
else()
    find_package(PkgConfig REQUIRED)
    find_package(fmt REQUIRED)
    find_package(nlohmann_json REQUIRED)
    # Someone who only plays has neither.
    find_package(GTest CONFIG QUIET)
    find_package(benchmark QUIET)
    target_link_libraries(portable_libraries INTERFACE fmt::fmt nlohmann_json::nlohmann_json)
endif()
