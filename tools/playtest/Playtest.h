#pragma once

#include "app/Game.h"
#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"

#include <nlohmann/json.hpp>

#include <mutex>

namespace tb {

using Json = nlohmann::ordered_json;

/// Makes the command that is running not ok.
class PlaytestError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The frame loop caught an error, or a check failed: a bug in the game, which no command may shrug off.
class CaughtFault final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Runs the real game, 1/60 s a frame, and plays it only through input events.
class Playtest {
public:
    static constexpr float kFrameSeconds = 1.0f / 60;

    explicit Playtest(const GameOptions& options);
    Playtest(const Playtest&) = delete;
    ~Playtest();

    /// Runs one line of the command language and answers it.
    Json Run(std::string_view line);

    // The means of the commands. Each throws a `PlaytestError` when it cannot do its work.
    /// Throws a `CaughtFault` once the frame loop has caught an error.
    void Step(int frames = 1);
    void Wait(float seconds) { Step(RoundToInt(seconds / kFrameSeconds)); }
    /// False when the time ran out first.
    bool StepUntil(const std::function<bool()>& condition, float seconds);
    /// Draws the present frame.
    void Draw();
    void Quit();
    static Object& Find(std::string_view path);

    // These take effect in the next frame.
    void SetKey(Key key, bool down);
    void MoveMouseBy(Vec2 pixels);
    void MoveMouseTo(Vec2 position);
    void Scroll(float notches);
    void Finger(int id, InputEvent::Kind kind, Vec2 position);

    // These run the frames that they need.
    void TapKey(Key key);
    void Type(std::string_view text);
    /// A click or a tap, according to the device, held for the given time. A captured mouse clicks where it aims.
    void PressAt(Vec2 position, float holdSeconds = 0);

    InputDevice Device() const { return m_Device; }
    void SetDevice(InputDevice device);
    bool IsRendering() const { return m_Rendering; }
    bool HasQuit() const { return m_Quit; }
    std::uint64_t Seed() const { return m_Seed; }

    struct Figures {
        long frames = 0;
        std::vector<float> simMs; // of the latest frames
        double renderMs = 0;
        int drawnFrames = 0;
        int drawCalls = 0;
        long triangles = 0;
        long allocations = 0;
    };
    Figures TakeFigures() { return std::exchange(m_Figures, {}); }
    /// Runs frames and draws each, if the game is rendering. Other frames are drawn only for a picture.
    void StepAndDraw(int frames);

    /// Raised after every frame.
    Signal<> onFrame;
    /// Counted by the tool's own `operator new`.
    static inline thread_local long s_Allocations = 0;

private:
    void Record(Log::Level level, std::string_view text);
    void ThrowIfFaulted();
    Json TakeLog();

    std::mutex m_LogMutex;
    std::vector<std::pair<Log::Level, std::string>> m_Log;
    std::string m_Fault;
    Log::Sink m_PreviousSink;

    std::optional<Game> m_Game;
    std::uint64_t m_Seed;
    InputDevice m_Device = InputDevice::KeyboardMouse;
    Vec2 m_Mouse;
    bool m_Rendering;
    bool m_Quit = false;
    Figures m_Figures;
};

} // namespace tb
