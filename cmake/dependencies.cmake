# Everything comes from Debian packages; scripts/packages.txt lists them.
find_package(CLI11 REQUIRED)
find_package(CURL REQUIRED)
find_package(date REQUIRED)
find_package(fmt REQUIRED)
find_package(Freetype REQUIRED)
find_package(glm REQUIRED)
find_package(GTest REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(PNG REQUIRED)
find_package(SDL2 REQUIRED)
find_package(SDL2_mixer REQUIRED)
find_package(spdlog REQUIRED)
find_package(Threads REQUIRED)
find_library(GLES_LIBRARY GLESv2 REQUIRED)

# Recast has no CMake configuration.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
add_library(recast INTERFACE)
target_include_directories(recast SYSTEM INTERFACE "${RECAST_INCLUDE_DIR}")
foreach(part Recast Detour DetourCrowd)
    find_library(${part}_LIBRARY ${part} REQUIRED)
    target_link_libraries(recast INTERFACE ${${part}_LIBRARY})
endforeach()

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_file(FONT_FILE Mplus1-ExtraBold.otf PATHS /usr/share/fonts/opentype/mplus REQUIRED)
find_file(FONT_LICENCE copyright PATHS /usr/share/doc/fonts-mplus NO_DEFAULT_PATH REQUIRED)

# A precompiled header must be built with the definitions of those who use it.
target_link_libraries(precompiled_tests PRIVATE GTest::gmock)
