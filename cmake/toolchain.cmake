# How everything is compiled and linked, and the libraries it may use.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# g++ 12 sees overlaps and overruns in optimised std::string and std::vector code that are not there.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers
                    -Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow)

find_program(CCACHE ccache)
if(CCACHE)
    # These settings let checkouts in different folders share one cache, precompiled header included.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options(-fpch-preprocess)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
pkg_check_modules(UTF8PROC REQUIRED IMPORTED_TARGET libutf8proc)
pkg_check_modules(SQLITE REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(NETTLE REQUIRED IMPORTED_TARGET nettle)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(ZIP REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(DBUS REQUIRED IMPORTED_TARGET dbus-1)
find_package(Boost REQUIRED)
find_package(fmt REQUIRED)
find_package(pugixml REQUIRED)
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)
find_file(GLIMMERFEN_FONT Comfortaa-Bold.ttf PATHS /usr/share/fonts/truetype/comfortaa REQUIRED)
# Its small Cyrillic letters are handwritten, so those come from a face with upright ones whose stems are as thick.
# Looked for afresh at each configuration, so that a build folder keeps no face chosen before.
unset(GLIMMERFEN_CYRILLIC_FONT CACHE)
find_file(GLIMMERFEN_CYRILLIC_FONT Manrope-SemiBold.ttf PATHS /usr/share/fonts/truetype/manrope REQUIRED NO_CACHE)

# Gives a target the game's include root, its precompiled header and, in that preset, the sanitizers.
function(glimmerfen_target target)
    target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/src)
    target_compile_definitions(${target} PRIVATE GLM_FORCE_EXPLICIT_CTOR GLM_FORCE_CTOR_INIT _GLIBCXX_ASSERTIONS)
    target_link_libraries(${target} PRIVATE fmt::fmt Threads::Threads)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <cmath> <coroutine> <cstdint> <filesystem> <functional> <map> <memory> <optional> <span>
        <stdexcept> <string> <string_view> <unordered_map> <utility> <variant> <vector>
        <fmt/format.h> <glm/common.hpp> <glm/geometric.hpp> <glm/vec2.hpp> <glm/vec3.hpp> ${ARGN})
    if(GLIMMERFEN_SANITIZE)
        set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
        target_compile_options(${target} PRIVATE ${sanitizers} -fno-omit-frame-pointer)
        target_link_options(${target} PRIVATE ${sanitizers})
    endif()
endfunction()
