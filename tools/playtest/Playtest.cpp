/*
 * Hosts the real game and lets commands advance it frame by frame, feed it input and read back
 * what it did. `Run` carries out one line and builds the answer, together with the log collected
 * since the last one. Input is posted as events and takes hold only when `Step` simulates a frame,
 * so `TapKey`, `Type` and `PressAt` run frames between their events. `Record` keeps the first
 * fault that the game logs, and `ThrowIfFaulted` turns it into an exception at the next check.
 */
#include "playtest/Playtest.h"

#include "platform/core/Application.h"
#include "platform/core/Guard.h"
#include "platform/core/Time.h"
#include "platform/drawing/DrawingSystem.h"
#include "platform/scene/Scenes.h"
#include "playtest/Commands.h"

namespace tb {
namespace {

using Kind = InputEvent::Kind;
using Clock = std::chrono::steady_clock;

constexpr int kTapFinger = 9; // clear of those that scripts and the walker use

float MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<float, std::milli>(Clock::now() - start).count();
}

void Post(InputEvent event) { InputSystem::Instance().Post(std::move(event)); }

const char* NameOf(Log::Level level) {
    return level == Log::Level::Info ? "info" : level == Log::Level::Warning ? "warning" : "error";
}

} // namespace

Playtest::Playtest(const GameOptions& options)
    : m_Seed(options.seed.value_or(1)), m_Mouse(options.size * 0.5f),
      m_Rendering(options.output != GameOptions::Output::None) {
    // Set before the game starts, so that its start-up messages are collected too.
    m_PreviousSink = Log::SetSink([this](Log::Level level, std::string_view text) { Record(level, text); });
    Log::SetVerbose(true);
    try {
        GameOptions seeded = options;
        seeded.seed = m_Seed;
        m_Game.emplace(seeded);
        m_Game->Simulate(kFrameSeconds); // brings the first scene
    } catch (...) {
        // The destructor does not run when a constructor throws, so the sink, which points to this
        // object, must be put back here.
        m_Game.reset();
        Log::SetSink(m_PreviousSink);
        throw;
    }
}

Playtest::~Playtest() {
    m_Game.reset();
    Log::SetSink(m_PreviousSink);
    // A fault that no command has reported, such as one logged while the game shut down, goes to
    // the restored sink.
    if (!m_Fault.empty())
        Log::Write(Log::Level::Fault, m_Fault);
}

Json Playtest::Run(std::string_view line) {
    Json answer = {{"ok", true}};
    try {
        if (const Json fields = RunPlaytestCommand(*this, line); fields.is_object())
            answer.update(fields);
        // Catches a fault logged by a command that ran no frame.
        ThrowIfFaulted();
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception& error) {
        answer["ok"] = false;
        answer["error"] = error.what();
    }
    answer["log"] = TakeLog();
    return answer;
}

void Playtest::Record(Log::Level level, std::string_view text) {
    constexpr std::size_t kMostInfoLines = 2000; // a month of autoplay must not look like a leak
    const std::scoped_lock lock(m_LogMutex);
    // The limit counts waiting lines of all levels but turns away only info lines, so warnings and
    // faults still get in.
    if (level != Log::Level::Info || m_Log.size() < kMostInfoLines)
        m_Log.emplace_back(level, text);
    if (level == Log::Level::Fault && m_Fault.empty())
        m_Fault = text;
}

Json Playtest::TakeLog() {
    const std::scoped_lock lock(m_LogMutex);
    Json lines = Json::array();
    for (const auto& [level, text] : std::exchange(m_Log, {}))
        lines.push_back({{"level", NameOf(level)}, {"text", text}});
    return lines;
}

void Playtest::ThrowIfFaulted() {
    const std::scoped_lock lock(m_LogMutex);
    if (!m_Fault.empty())
        throw CaughtFault("The frame loop caught: " + std::exchange(m_Fault, {}));
}

void Playtest::Step(int frames) {
    constexpr std::size_t kMostTimedFrames = 100'000;
    for (int i = 0; i < frames; ++i) {
        if (m_Quit)
            throw PlaytestError("The game has quit");
        const long allocations = s_Allocations;
        const Clock::time_point start = Clock::now();
        m_Game->Simulate(kFrameSeconds);
        const float milliseconds = MillisecondsSince(start);
        m_Figures.allocations += s_Allocations - allocations;
        // A full list is reused as a ring: frame 100,000, counted from 0, overwrites entry 0, the
        // oldest. The frame count must therefore rise only after this.
        if (m_Figures.simMs.size() < kMostTimedFrames)
            m_Figures.simMs.push_back(milliseconds);
        else
            m_Figures.simMs[m_Figures.frames % kMostTimedFrames] = milliseconds;
        ++m_Figures.frames;

        ThrowIfFaulted();
        // The quit frame ends the call early without an error; only a later attempt to run a frame
        // throws.
        if (Application::Current().quitRequested)
            return Quit();
        onFrame.Raise();
    }
}

void Playtest::StepAndDraw(int frames) {
    // A game that quits midway ends the loop quietly, but one that had quit before the call still
    // reaches `Step` and its error.
    for (int i = 0; i < frames && !(m_Quit && i > 0); ++i) {
        Step();
        if (m_Rendering)
            Draw();
    }
}

bool Playtest::StepUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first frame and after the last: 0.1 seconds allow 6
    // frames and 7 tests.
    for (int frames = RoundToInt(seconds / kFrameSeconds); !condition(); --frames) {
        if (frames <= 0)
            return false;
        Step();
    }
    return true;
}

void Playtest::Draw() {
    const Clock::time_point start = Clock::now();
    m_Game->Draw();
    DrawingSystem& drawing = DrawingSystem::Instance();
    drawing.Finish();
    m_Figures.renderMs += MillisecondsSince(start);
    ++m_Figures.drawnFrames;
    // Draw calls and triangles are kept as the peak of one frame, while the time is a sum.
    m_Figures.drawCalls = std::max(m_Figures.drawCalls, drawing.Figures().drawCalls);
    m_Figures.triangles = std::max<long>(m_Figures.triangles, drawing.Figures().triangles);
    ThrowIfFaulted();
}

void Playtest::Quit() {
    if (!std::exchange(m_Quit, true))
        m_Game->AnnounceQuit();
}

Object& Playtest::Find(std::string_view path) {
    if (const Ref<Object> object = Scenes::Find(path))
        return *object;
    throw PlaytestError(fmt::format("There is no object at \"{}\"", path));
}

void Playtest::SetKey(Key key, bool down) { Post({.kind = down ? Kind::KeyDown : Kind::KeyUp, .key = key}); }

void Playtest::MoveMouseBy(Vec2 pixels) {
    const Vec2 size = Application::Current().screenSize;
    // A captured pointer stays in the middle, and only the delta tells of the movement. A free one
    // stops at the edge, but the delta keeps its full length.
    m_Mouse = Input::IsPointerCaptured() ? size * 0.5f : glm::clamp(m_Mouse + pixels, Vec2(0), size);
    Post({.kind = Kind::MouseMove, .position = m_Mouse, .delta = pixels});
}

void Playtest::MoveMouseTo(Vec2 position) {
    m_Mouse = position;
    Post({.kind = Kind::MouseMove, .position = position});
}

void Playtest::Scroll(float notches) { Post({.kind = Kind::Wheel, .delta = {0, notches}}); }

void Playtest::Finger(int id, Kind kind, Vec2 position) { Post({.kind = kind, .finger = id, .position = position}); }

void Playtest::TapKey(Key key) {
    SetKey(key, true);
    // Without a frame in between, press and release would arrive in the same one.
    Step();
    SetKey(key, false);
    Step();
}

void Playtest::Type(std::string_view text) {
    while (!text.empty()) {
        std::size_t length = 1;
        // UTF-8 bytes after the first begin with the bits 10, so the two bytes of "é" go out as
        // one character.
        while (length < text.size() && (text[length] & 0xC0) == 0x80)
            ++length;
        const std::string character(text.substr(0, length));
        text.remove_prefix(length);

        // Characters with a key of their own press it too, as a keyboard would; others arrive as
        // text only.
        const std::optional<Key> key = character == " " ? Key::Space : KeyFromName(character);
        if (key)
            SetKey(*key, true);
        Post({.kind = Kind::Text, .text = character});
        Step();
        if (key)
            SetKey(*key, false);
        Step();
    }
}

void Playtest::PressAt(Vec2 position, float holdSeconds) {
    if (m_Device == InputDevice::Touch) {
        Finger(kTapFinger, Kind::FingerDown, position);
        Step(2);
        Wait(holdSeconds);
        Finger(kTapFinger, Kind::FingerUp, position);
    } else {
        MoveMouseTo(position);
        Step();
        SetKey(Key::Mouse1, true);
        Step();
        Wait(holdSeconds);
        SetKey(Key::Mouse1, false);
    }
    Step();
}

// A person who picks up a device touches it: a finger brushes the screen's edge, or the mouse is nudged.
void Playtest::SetDevice(InputDevice device) {
    // Must come first, as `PressAt` chooses between finger and mouse by it. The point (-1, -1)
    // lies off the screen and so presses no control.
    m_Device = device;
    if (device == InputDevice::KeyboardMouse) {
        MoveMouseBy({});
        return Step();
    }
    PressAt({-1, -1});
}

} // namespace tb
