#pragma once

#include "platform/core/Math.h"
#include "platform/core/Signal.h"

#include <filesystem>

namespace tb {

/// What the game knows of the program it runs in. The host fills it in and obeys it.
struct Application {
    static Application& Current();

    std::filesystem::path dataFolder;   // the player's files
    std::filesystem::path assetsFolder; // read only
    std::filesystem::path servicesFile; // the live services' settings

    Vec2 screenSize{1280, 720}; // pixels
    Vec4 safeInsets;            // pixels lost to notches: left, top, right, bottom
    bool fullScreen = false;
    int targetFrameRate = 60;
    /// Set it to close the game after this frame.
    bool quitRequested = false;

    /// False when the window is minimised, true when it is restored.
    Signal<bool> onForegroundChanged;
    Signal<bool> onFocusChanged;
};

} // namespace tb
