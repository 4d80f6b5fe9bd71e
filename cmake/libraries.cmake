find_package(PkgConfig REQUIRED)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(ZLIB REQUIRED)

pkg_check_modules(bullet REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(gles REQUIRED IMPORTED_TARGET glesv2)
# The C++ build of Lua, whose errors run destructors.
pkg_check_modules(lua REQUIRED IMPORTED_TARGET lua5.4-c++)
pkg_check_modules(md REQUIRED IMPORTED_TARGET libmd)
pkg_check_modules(openal REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(sdl REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(sdl_ttf REQUIRED IMPORTED_TARGET SDL2_ttf)
pkg_check_modules(stb REQUIRED IMPORTED_TARGET stb)

# These come without a pkg-config file.
find_path(recast_headers Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
add_library(recast INTERFACE)
target_include_directories(recast SYSTEM INTERFACE ${recast_headers})
target_link_libraries(recast INTERFACE Recast Detour DetourCrowd)
