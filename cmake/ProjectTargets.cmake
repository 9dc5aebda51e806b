# subsystem_include_root(TARGET)
# Gives TARGET, the library of the subsystem folder being configured, an include root of its own that
# holds only that folder (as a link to it), so its headers are included as "<folder>/X.h". A library
# sees its own headers and those of the libraries it links, whose roots come with them; an include of a
# subsystem it does not depend on is not found: it fails to build.
function(subsystem_include_root target)
    get_filename_component(folder "${CMAKE_CURRENT_SOURCE_DIR}" NAME)
    set(root "${PROJECT_BINARY_DIR}/layers/${folder}")
    file(MAKE_DIRECTORY "${root}")
    file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}" "${root}/${folder}" SYMBOLIC)
    get_target_property(kind ${target} TYPE)
    if(kind STREQUAL "INTERFACE_LIBRARY")
        target_include_directories(${target} INTERFACE "${root}")
    else()
        target_include_directories(${target} PUBLIC "${root}")
    endif()
endfunction()

# brelvox_header_library(NAME [DEPENDS lib...])
# A subsystem folder of headers only, seen as brelvox_library's are.
function(brelvox_header_library name)
    cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
    add_library(${name} INTERFACE)
    subsystem_include_root(${name})
    target_link_libraries(${name} INTERFACE ${ARG_DEPENDS})
endfunction()

# select_build_sources(OUT file...)
# The sources of this build among `file...`: X.web.cpp is the web build's X.cpp (a back end behind the
# same interface) and is left out of the native build; a file named in the directory's NATIVE_ONLY
# property (a back end the web has no use for) is left out of the web build.
function(select_build_sources out)
    get_directory_property(native_only NATIVE_ONLY)
    set(selected)
    foreach(file IN LISTS ARGN)
        if(file MATCHES "\\.web\\.cpp$")
            if(NOT EMSCRIPTEN)
                continue()
            endif()
        elseif(EMSCRIPTEN)
            string(REGEX REPLACE "\\.cpp$" ".web.cpp" web_twin "${file}")
            file(RELATIVE_PATH relative "${CMAKE_CURRENT_SOURCE_DIR}" "${file}")
            if(EXISTS "${web_twin}" OR relative IN_LIST native_only)
                continue()
            endif()
        endif()
        list(APPEND selected "${file}")
    endforeach()
    set(${out} ${selected} PARENT_SCOPE)
endfunction()

# web_catches_exceptions(file...)
# The files of the calling folder that catch exceptions; the web build compiles only them to catch.
function(web_catches_exceptions)
    if(EMSCRIPTEN)
        set_source_files_properties(${ARGN} PROPERTIES COMPILE_OPTIONS -fexceptions)
    endif()
endfunction()

# brelvox_library(NAME [DEPENDS lib...] [PRIVATE_DEPENDS lib...])
# One library per subsystem folder: every .cpp below the calling folder belongs to it. Headers are
# included by their path below src/ ("game/GameManager.h"), through the include root of the subsystem
# and those of the subsystems it depends on (subsystem_include_root).
function(brelvox_library name)
    cmake_parse_arguments(ARG "" "" "DEPENDS;PRIVATE_DEPENDS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
    select_build_sources(sources ${sources})
    add_library(${name} STATIC ${sources})
    subsystem_include_root(${name})
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS} PRIVATE project_options ${ARG_PRIVATE_DEPENDS})
endfunction()

# platform_layer(NAME FOLDERS folder... [DEPENDS lib...] [PRIVATE_DEPENDS lib...])
# One layer of the engine: the .cpp files of its folders of src/platform/. Its headers are included as
# "platform/<folder>/X.h" through an include root of the layer's own that holds only its folders (as
# links to them), so the layer's code sees its own headers and those of the layers it depends on, and an
# include of a higher layer's header is not found: it fails to build.
function(platform_layer name)
    cmake_parse_arguments(ARG "" "" "FOLDERS;DEPENDS;PRIVATE_DEPENDS" ${ARGN})
    set(root "${PROJECT_BINARY_DIR}/layers/${name}")
    file(MAKE_DIRECTORY "${root}/platform")
    set(sources)
    foreach(folder IN LISTS ARG_FOLDERS)
        file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}/${folder}" "${root}/platform/${folder}" SYMBOLIC)
        file(GLOB_RECURSE folder_sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp")
        list(APPEND sources ${folder_sources})
    endforeach()
    select_build_sources(sources ${sources})
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${root}")
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS} PRIVATE project_options ${ARG_PRIVATE_DEPENDS})
endfunction()

# brelvox_test_suite(NAME SOURCES_DIR dir DEPENDS lib... [PROPERTIES name value...])
# One test executable per folder of tests/, discovered by CTest; PROPERTIES go on each of its tests.
function(brelvox_test_suite name)
    cmake_parse_arguments(ARG "" "SOURCES_DIR" "DEPENDS;PROPERTIES" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${ARG_SOURCES_DIR}/*.cpp")
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} test_support GTest::gtest GTest::gtest_main
                                          project_options)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300 ${ARG_PROPERTIES})
endfunction()
