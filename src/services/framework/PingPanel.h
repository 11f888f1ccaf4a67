#pragma once

#include "platform/scene/Component.h"

namespace tb {

class Text;

/// Shows the round trip to the settings' ping address, and the version. The first one survives scene loads; a second
/// destroys itself.
class PingPanel final : public Component {
public:
    static constexpr int segment_id = -3;

    Ref<Text> m_Text;

    /// -1 while a ping is under way, and after one that got no answer.
    static int PingMs() { return s_Instance ? s_Instance->m_PingMs : -1; }
    /// Starts the pings anew.
    void LoginSuccessEvent(bool flag);

private:
    void OnCreate() override;
    void Start() override;
    Routine PingForEver();

    static inline Ref<PingPanel> s_Instance;
    RoutineHandle m_Pinging;
    int m_PingMs = -1;
};

} // namespace tb
