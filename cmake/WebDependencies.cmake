# The third-party libraries of the web build, as scripts/web-deps installs them into WEB_DEPS_PREFIX,
# under the target names the native build finds them by, so the subsystems link them the same way.
if(NOT WEB_DEPS_PREFIX)
    message(FATAL_ERROR "The web build needs WEB_DEPS_PREFIX: the prefix scripts/web-deps prints")
endif()
list(PREPEND CMAKE_PREFIX_PATH "${WEB_DEPS_PREFIX}")
list(PREPEND CMAKE_FIND_ROOT_PATH "${WEB_DEPS_PREFIX}")

# One thread on the web: the page's. Nothing links a thread library.
add_library(Threads::Threads INTERFACE IMPORTED)

find_package(nlohmann_json 3.10 REQUIRED CONFIG)
find_package(pugixml 1.11 REQUIRED CONFIG)
find_package(CLI11 REQUIRED CONFIG)
find_package(fmt REQUIRED CONFIG)
find_package(spdlog REQUIRED CONFIG)
find_package(SDL2 REQUIRED CONFIG)
find_package(freetype REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
find_package(SDL2_image REQUIRED CONFIG)
# Built static, they go by their static targets' names.
foreach(library SDL2_ttf SDL2_image)
    if(NOT TARGET ${library}::${library})
        add_library(${library}::${library} ALIAS ${library}::${library}-static)
    endif()
endforeach()
find_package(ZLIB REQUIRED)
find_package(PNG REQUIRED)
find_package(SQLite3 REQUIRED)

# Libraries built without a CMake package of their own.
function(web_library target library)
    add_library(${target} STATIC IMPORTED)
    set_target_properties(${target} PROPERTIES IMPORTED_LOCATION "${WEB_DEPS_PREFIX}/lib/${library}"
                                               INTERFACE_INCLUDE_DIRECTORIES "${WEB_DEPS_PREFIX}/include")
endfunction()
web_library(PkgConfig::sodium libsodium.a)
web_library(PkgConfig::turbojpeg libturbojpeg.a)
set(xxhash_INCLUDE_DIRS "${WEB_DEPS_PREFIX}/include")

# The web build's C++ library lacks <coroutine> under its standard name (web/compat/coroutine gives it).
add_compile_options("SHELL:-isystem ${PROJECT_SOURCE_DIR}/web/compat")
# Catching an exception costs WebAssembly a detour through JavaScript at every call that could throw,
# in every function compiled to catch. Only the code that catches is (each folder names its files with
# web_catches_exceptions); the program links the library that throws and catches.
add_link_options(-fexceptions)
