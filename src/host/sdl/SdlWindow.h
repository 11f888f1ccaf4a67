#pragma once

#include "platform/input/InputSystem.h"

#include <memory>

struct SDL_Window;
union SDL_Event;

namespace tb {

/// The window, its OpenGL ES 3.0 context and its input devices.
class SdlWindow {
public:
    struct Options {
        Vec2 size;
        bool offscreen = false; // a context without a display
        bool mouseIsFinger = false;
    };

    /// Throws a `FatalError` when there is no display or no such context.
    explicit SdlWindow(const Options& options);
    SdlWindow(const SdlWindow&) = delete;
    ~SdlWindow();

    /// Hands the devices' events to the game, and obeys its wishes for the pointer and the screen.
    void Pump(InputSystem& input);
    void Present();

private:
    void Open(const Options& options);
    void Close();
    void Translate(const SDL_Event& event, InputSystem& input);
    void TranslateWindow(const SDL_Event& event, InputSystem& input);
    void TranslateMouse(const SDL_Event& event, InputSystem& input);
    void Obey(const InputSystem& input);
    Vec2 ToPixels(int x, int y) const;

    SDL_Window* m_Window = nullptr;
    void* m_Context = nullptr;
    bool m_MouseIsFinger = false;
    bool m_FullScreen = false;
    bool m_Minimised = false;
    bool m_Typing = false;
};

} // namespace tb
