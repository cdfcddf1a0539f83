include(GoogleTest)

# Sets `variable` to every C++ source below `folder`: adding a file needs no change to the build.
function(tilepop_sources variable folder)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.cpp)
    set(${variable} ${found} PARENT_SCOPE)
endfunction()

# Makes the program `<folder>_tests` of the sources below `folder`, linked with the libraries that follow.
function(tilepop_tests folder)
    tilepop_sources(sources ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
    add_executable(${folder}_tests ${sources})
    target_link_libraries(${folder}_tests PRIVATE ${ARGN} GTest::gmock GTest::gtest_main)
    set(prefix ${folder}.)
    if(TILEPOP_SANITIZE)
        set(prefix sanitized.${prefix})
    endif()
    gtest_discover_tests(${folder}_tests TEST_PREFIX ${prefix} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()
