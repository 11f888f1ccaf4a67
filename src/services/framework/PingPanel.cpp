/*
 * Measures the network round trip in an endless routine and shows it beside the version. Start and
 * LoginSuccessEvent share one routine handle, so only one loop runs.
 */
#include "services/framework/PingPanel.h"

#include "foundation/framework/Config.h"
#include "platform/services/Services.h"
#include "platform/ui/Text.h"
#include "platform/web/WebSystem.h"

namespace tb {
namespace {

constexpr float kPause = 0.5f; // seconds of game time
constexpr const char* kOsTag = "A.";

} // namespace

void PingPanel::OnCreate() {
    // The static instance stays with the first panel.
    if (s_Instance)
        return Owner().Destroy();
    s_Instance = this;
    Owner().KeepAcrossScenes();
}

void PingPanel::Start() {
    // A login event may already have started the loop.
    if (!m_Pinging.IsRunning())
        m_Pinging = StartRoutine(PingForEver());
}

void PingPanel::LoginSuccessEvent(bool) {
    m_Pinging.Stop();
    m_Pinging = StartRoutine(PingForEver());
}

Routine PingPanel::PingForEver() {
    for (;;) {
        co_await Seconds(kPause);
        const Task<int> ping = WebSystem::Instance().Ping(Services::Settings().pingAddress);
        m_PingMs = -1;
        co_await Until([ping] { return ping.IsDone(); });
        m_PingMs = ping.Result();
        // With 42 ms and version code 7 this reads "42 ms-A.7.-3".
        m_Text->SetText(fmt::format("{} ms-{}{}.{}", m_PingMs, kOsTag, Config::versionCode, segment_id));
    }
}

} // namespace tb
