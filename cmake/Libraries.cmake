find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(spdlog REQUIRED)
find_package(CLI11 REQUIRED)
pkg_check_modules(HOST REQUIRED IMPORTED_TARGET sdl2 epoxy bullet openal freetype2 harfbuzz libcurl stb)

# Recast ships no pkg-config file.
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)

# Fonts come from the system's packages.
set(font_folders /usr/share/fonts/opentype/inter /usr/share/fonts/truetype/noto
    /usr/share/fonts/truetype/material-design-icons-iconfont)
find_file(FONT_REGULAR Inter-Medium.otf PATHS ${font_folders} REQUIRED)
find_file(FONT_BOLD Inter-Bold.otf PATHS ${font_folders} REQUIRED)
find_file(FONT_ICONS MaterialIcons-Regular.ttf PATHS ${font_folders} REQUIRED)
find_file(FONT_EMOJI NotoColorEmoji.ttf PATHS ${font_folders} REQUIRED)
file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/generated/FontFiles.h" CONTENT [[
#pragma once

namespace tb::FontFiles {
inline constexpr const char* kRegular = "@FONT_REGULAR@";
inline constexpr const char* kBold = "@FONT_BOLD@";
inline constexpr const char* kIcons = "@FONT_ICONS@";
inline constexpr const char* kEmoji = "@FONT_EMOJI@";
} // namespace tb::FontFiles
]])

add_library(host_libraries INTERFACE)
target_include_directories(host_libraries INTERFACE "${PROJECT_BINARY_DIR}/generated")
target_link_libraries(host_libraries INTERFACE
    PkgConfig::HOST spdlog::spdlog Threads::Threads ${RECAST_LIBRARY} ${DETOUR_LIBRARY})
