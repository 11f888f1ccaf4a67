#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Engine.h"

#include <filesystem>
#include <functional>
#include <optional>

namespace tb {

class IFileSystem;
class SdlWindow;

struct GameOptions {
    /// `None` is the same game with null drawing and audio; `Offscreen` draws without a display.
    enum class Output { None, Offscreen, Window };

    std::filesystem::path data;
    std::filesystem::path assets;       // empty: the project's own
    std::filesystem::path services;     // empty: the default settings
    std::shared_ptr<IFileSystem> files; // empty: the disk
    std::optional<std::uint64_t> seed;
    Vec2 size{1280, 720};
    Output output = Output::None;
    bool touch = false; // the mouse acts as a finger
    /// Builds the only scene, in place of the game's start-up: for proving the engine.
    std::function<void()> scene;
};

/// The host and the content, put together. Throws a `FatalError` when it cannot start or go on.
class Game {
public:
    explicit Game(const GameOptions& options);
    ~Game();

    static std::filesystem::path DefaultAssets();

    /// Plays in real time until the player quits.
    void Run();

    void Simulate(float seconds) { m_Engine.Simulate(seconds); }
    void Draw() { m_Engine.Draw(); }
    void AnnounceQuit();

private:
    void AddSystems(const GameOptions& options);
    void StartUp();

    std::unique_ptr<SdlWindow> m_Window; // outlives the engine, whose renderer needs its context
    Engine m_Engine;
};

} // namespace tb
