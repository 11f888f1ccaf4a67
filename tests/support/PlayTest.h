#pragma once

#include "playtest/Playtest.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tb {

/// The whole game, played by the playtest tool in a data folder of its own.
class PlayTest : public testing::Test {
protected:
    PlayTest();

    /// Starts the game and runs until the store has started. A game that is running is first stopped as by a kill.
    void Launch();
    /// Starts the game and runs only its first frame.
    void Boot();
    /// Quits, which saves, and launches again.
    void Relaunch();
    void Kill();

    /// Runs a command. One that is not ok ends the test.
    Json Do(std::string_view command);
    /// Runs a command that may fail.
    Json Try(std::string_view command);
    void Step(int frames = 1) { Do("step " + std::to_string(frames)); }
    void Wait(float seconds) { Do("wait " + std::to_string(seconds)); }
    Json State() { return Do("state")["state"]; }
    /// Whether a log line so far holds this text.
    bool Logged(std::string_view text) { return TimesLogged(text) > 0; }
    long TimesLogged(std::string_view text);
    /// The error lines logged so far.
    std::vector<std::string> Errors();

    /// A file of tests/fixtures.
    static Json Fixture(std::string_view name);
    /// Makes this the only save.
    void WriteSave(const Json& save);
    const std::filesystem::path& DataFolder() const { return m_Folder.Path(); }
    Playtest& Tool() { return *m_Tool; }

    /// Read by the next launch.
    GameOptions m_Options;

private:
    void TearDown() override { Kill(); }

    TempFolder m_Folder;
    std::optional<Playtest> m_Tool;
    std::vector<std::string> m_Log;
    std::vector<std::string> m_Errors;
};

/// Runs each test by keyboard and mouse and by touch: `INSTANTIATE_ON_EACH_DEVICE(MySuite);`
class DevicePlayTest : public PlayTest, public testing::WithParamInterface<const char*> {
protected:
    bool IsTouch() const { return GetParam() == std::string_view("touch"); }
    void Launch();
    void Relaunch();
};

#define INSTANTIATE_ON_EACH_DEVICE(Suite)                                                                              \
    INSTANTIATE_TEST_SUITE_P(On, Suite, testing::Values("keyboard", "touch"),                                          \
                             [](const auto& test) { return test.param; })

} // namespace tb
