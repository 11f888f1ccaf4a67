/*
 * Layers service settings, a wall clock that moves on request and an incremental reader of the
 * event log over a test fixture. The settings go into the data folder, so they must be written
 * before the launch that is to read them. The fixture and the function installed in Time share one
 * time value, and the destructor uninstalls that function.
 */
#pragma once

#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "support/PlayTest.h"

#include <sstream>

namespace tb {

/// Adds the choice of the services' settings, a wall clock that stands still, and the event log to a fixture.
template <class Base> class WithServices : public Base {
protected:
    using Names = std::vector<std::string>;

    WithServices() {
        // The lambda holds its own shared_ptr to the time, so AdvanceWallClock changes what Time
        // reads without installing anything again.
        Time::SetWallClock([now = m_Now] { return *now; });
    }
    ~WithServices() override { Time::SetWallClock({}); }

    /// For the next launch.
    void UseSettings(const Json& settings) {
        this->m_Options.services = this->DataFolder() / "services.json";
        WriteFile(this->m_Options.services, settings.dump());
    }
    void UseSettingsText(std::string_view json) { UseSettings(Json::parse(json)); }

    void AdvanceWallClock(std::chrono::seconds span) { *m_Now += span; }
    void RestoreWindow() {
        Application::Current().onForegroundChanged.Raise(false);
        Application::Current().onForegroundChanged.Raise(true);
        this->Step(3);
    }
    bool Reaches(const std::function<bool()>& condition, float seconds = 5) {
        return this->Tool().StepUntil(condition, seconds);
    }

    /// The lines of events.jsonl since the last call.
    std::vector<Json> TakeEvents() {
        const auto file = this->DataFolder() / "events.jsonl";
        const std::string all = std::filesystem::exists(file) ? ReadFile(file) : "";
        // exchange hands back the old offset while storing the new size: after 100 bytes were
        // read, a file of 160 gives the last 60. The file must not shrink between calls, or substr
        // throws.
        std::istringstream lines(all.substr(std::exchange(m_EventBytesRead, all.size())));
        std::vector<Json> events;
        for (std::string line; std::getline(lines, line);)
            events.push_back(Json::parse(line));
        return events;
    }

    Names TakeEventNames() {
        Names names;
        for (const Json& event : TakeEvents())
            names.push_back(event["event"]);
        return names;
    }

private:
    std::shared_ptr<Time::WallTime> m_Now =
        std::make_shared<Time::WallTime>(std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()));
    std::size_t m_EventBytesRead = 0;
};

} // namespace tb
