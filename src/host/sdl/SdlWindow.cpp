/*
 * Opens an SDL window with an OpenGL ES 3.0 context and turns SDL's events into the game's input
 * events. Pump first applies the game's wishes for the pointer, the full screen and typing, then
 * translates the queued events, and last records the drawable size in the Application. That same
 * screen size scales mouse and finger positions to pixels. The full-screen, minimised and typing
 * flags remember what was last applied or reported, so that only changes are passed on.
 */
#include "host/sdl/SdlWindow.h"

#include "platform/core/Application.h"
#include "platform/core/Guard.h"

#include <SDL.h>

namespace tb {
namespace {

using Kind = InputEvent::Kind;

[[noreturn]] void Fail(const std::string& what) { throw FatalError(what + ": " + SDL_GetError()); }

// SDL falls back on these when it finds no display, and the game would run unseen.
bool IsInvisibleFallback() {
    // The name is null until SDL_Init has succeeded, and a string_view cannot be made from null,
    // so Open tests SDL_Init first.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return !SDL_getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy" || driver == "evdev");
}

std::optional<Key> KeyOfButton(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT: return Key::Mouse1;
    case SDL_BUTTON_RIGHT: return Key::Mouse2;
    case SDL_BUTTON_MIDDLE: return Key::Mouse3;
    // Further buttons have no key, and TranslateMouse drops them.
    default: return {};
    }
}

void PostFinger(Kind kind, const SDL_TouchFingerEvent& finger, InputSystem& input) {
    // SDL gives finger positions as fractions of the window: (0.5, 0.25) on a 1280 by 720 screen
    // becomes (640, 180).
    const Vec2 position = Vec2(finger.x, finger.y) * Application::Current().screenSize;
    // SDL's finger id has 64 bits. Keeping the low 31 makes it fit an int and never turn negative.
    input.Post({.kind = kind, .finger = int(finger.fingerId & 0x7FFFFFFF), .position = position});
}

} // namespace

SdlWindow::SdlWindow(const Options& options) : m_MouseIsFinger(options.mouseIsFinger) {
    try {
        // A constructor that throws gets no destructor call, so a half-opened window has to be
        // closed here.
        Open(options);
    } catch (...) {
        Close();
        throw;
    }
}

SdlWindow::~SdlWindow() { Close(); }

void SdlWindow::Open(const Options& options) {
    // SDL reads the driver hints in SDL_Init, so they come before it. The override beats an
    // SDL_VIDEODRIVER set in the environment, while the plain hint below gives way to one.
    if (options.offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else if (!SDL_getenv("XDG_RUNTIME_DIR")) // Wayland cannot work without it, and complains aloud when tried
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, options.offscreen ? "1" : "0"); // SIGINT and SIGTERM arrive as SDL_QUIT
    // SDL would otherwise invent mouse events from touches, and touches from the mouse, and one
    // gesture would be posted twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || (!options.offscreen && IsInvisibleFallback()))
        throw FatalError("There is no display to open a window on");

    // SDL takes these into account when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    m_Window =
        SDL_CreateWindow("Tillbrook", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(options.size.x),
                         int(options.size.y), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!m_Window)
        Fail("The window cannot be opened");
    m_Context = SDL_GL_CreateContext(m_Window);
    if (!m_Context)
        Fail("The graphics driver offers no OpenGL ES 3.0");
    if (!options.offscreen) {
        SDL_SetWindowMinimumSize(m_Window, 640, 360);
        SDL_GL_SetSwapInterval(1);
    }
}

void SdlWindow::Close() {
    // The context goes before the window it was made for. Handles still null are skipped, which
    // lets this run after Open failed at any step.
    if (m_Context)
        SDL_GL_DeleteContext(m_Context);
    if (m_Window)
        SDL_DestroyWindow(m_Window);
    SDL_Quit();
}

void SdlWindow::Pump(InputSystem& input) {
    Obey(input);
    for (SDL_Event event; SDL_PollEvent(&event);)
        Translate(event, input);
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(m_Window, &width, &height);
    // A window without an area keeps the last good size, so nothing that divides by the screen
    // size meets a zero.
    if (width > 0 && height > 0)
        Application::Current().screenSize = Vec2(width, height);
}

void SdlWindow::Present() { SDL_GL_SwapWindow(m_Window); }

void SdlWindow::Obey(const InputSystem& input) {
    // A mouse that plays the finger needs a visible position, so it is never captured.
    const SDL_bool capture = input.IsCaptured() && !m_MouseIsFinger ? SDL_TRUE : SDL_FALSE;
    if (SDL_GetRelativeMouseMode() != capture) {
        SDL_SetRelativeMouseMode(capture);
        int width = 0, height = 0;
        SDL_GetWindowSize(m_Window, &width, &height);
        // On release the pointer starts from the middle of the window, but only for a player who
        // is using it. The warp takes window units, hence the window's size and not the
        // drawable's.
        if (!capture && Input::LastDevice() == InputDevice::KeyboardMouse)
            SDL_WarpMouseInWindow(m_Window, width / 2, height / 2);
    }

    const bool fullScreen = Application::Current().fullScreen;
    // The exchange stores the wish and compares it with the old one, so SDL is called once for
    // each change and not on every pump.
    if (std::exchange(m_FullScreen, fullScreen) != fullScreen)
        SDL_SetWindowFullscreen(m_Window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);

    // With a real keyboard text input stays on, because the card terminal reads typed characters too.
    if (SDL_HasScreenKeyboardSupport() && std::exchange(m_Typing, input.HasTextFocus()) != input.HasTextFocus())
        m_Typing ? SDL_StartTextInput() : SDL_StopTextInput();
}

void SdlWindow::Translate(const SDL_Event& event, InputSystem& input) {
    switch (event.type) {
    case SDL_QUIT: Application::Current().quitRequested = true; break;
    case SDL_WINDOWEVENT: TranslateWindow(event, input); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // The scancode names the key by its place on the board, whatever the layout. Keys whose
        // name is unknown to KeyFromName are dropped.
        if (const std::optional<Key> key = KeyFromName(SDL_GetScancodeName(event.key.keysym.scancode))) {
            const Kind down = event.key.repeat ? Kind::KeyRepeat : Kind::KeyDown;
            input.Post({.kind = event.type == SDL_KEYUP ? Kind::KeyUp : down, .key = *key});
        }
        break;
    case SDL_TEXTINPUT: input.Post({.kind = Kind::Text, .text = event.text.text}); break;
    case SDL_MOUSEWHEEL: input.Post({.kind = Kind::Wheel, .delta = {0, event.wheel.y}}); break;
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: TranslateMouse(event, input); break;
    case SDL_FINGERDOWN: PostFinger(Kind::FingerDown, event.tfinger, input); break;
    case SDL_FINGERMOTION: PostFinger(Kind::FingerMove, event.tfinger, input); break;
    case SDL_FINGERUP: PostFinger(Kind::FingerUp, event.tfinger, input); break;
    }
}

void SdlWindow::TranslateWindow(const SDL_Event& event, InputSystem& input) {
    const Uint8 change = event.window.event;
    if (change == SDL_WINDOWEVENT_FOCUS_LOST)
        input.Post({.kind = Kind::FocusLost});
    if (change == SDL_WINDOWEVENT_FOCUS_LOST || change == SDL_WINDOWEVENT_FOCUS_GAINED)
        Guard([&] { Application::Current().onFocusChanged.Raise(change == SDL_WINDOWEVENT_FOCUS_GAINED); });
    if (change != SDL_WINDOWEVENT_MINIMIZED && change != SDL_WINDOWEVENT_RESTORED &&
        change != SDL_WINDOWEVENT_MAXIMIZED)
        return;
    const bool minimised = change == SDL_WINDOWEVENT_MINIMIZED;
    // Restored and maximised both count as foreground. Maximising a normal window therefore raises
    // nothing, while minimising and restoring raises false and then true.
    if (std::exchange(m_Minimised, minimised) != minimised)
        Guard([&] { Application::Current().onForegroundChanged.Raise(!minimised); });
}

void SdlWindow::TranslateMouse(const SDL_Event& event, InputSystem& input) {
    if (event.type == SDL_MOUSEMOTION) {
        input.Post({.kind = m_MouseIsFinger ? Kind::FingerMove : Kind::MouseMove,
                    .position = ToPixels(event.motion.x, event.motion.y),
                    .delta = {event.motion.xrel, event.motion.yrel}});
        return;
    }
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    const Vec2 position = ToPixels(event.button.x, event.button.y);
    const std::optional<Key> key = KeyOfButton(event.button.button);
    if (m_MouseIsFinger) {
        // Only the left button touches the screen; the others do nothing in this mode.
        if (key == Key::Mouse1)
            input.Post({.kind = down ? Kind::FingerDown : Kind::FingerUp, .position = position});
    } else if (key) {
        // The position goes first, so that the press is handled with the pointer already at the
        // place of the click.
        input.Post({.kind = Kind::MouseMove, .position = position});
        input.Post({.kind = down ? Kind::KeyDown : Kind::KeyUp, .key = *key});
    }
}

Vec2 SdlWindow::ToPixels(int x, int y) const {
    int width = 0, height = 0;
    SDL_GetWindowSize(m_Window, &width, &height);
    // Mouse events come in window units, which are larger than pixels on a dense display: in a 640
    // by 360 window with a 1280 by 720 screen, (100, 50) becomes (200, 100). The lower bound of 1
    // keeps an empty window from dividing by zero.
    return Vec2(x, y) * Application::Current().screenSize / glm::max(Vec2(width, height), 1.0f);
}

} // namespace tb
