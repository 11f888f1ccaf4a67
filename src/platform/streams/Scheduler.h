#pragma once

#include "platform/scene/System.h"

#include <functional>
#include <vector>

namespace tb {

enum class TimeBase { Game, Real };

/// Delayed calls for code that has no scene object. They run at the start of a frame, never in the frame that asked for
/// them, and in the order in which they were asked for. Main thread only.
class Scheduler final : public SystemOf<Scheduler> {
public:
    void After(float seconds, TimeBase clock, std::function<void()> action);
    /// Also at time scale 0.
    void InNextFrame(std::function<void()> action) { After(0, TimeBase::Real, std::move(action)); }

private:
    struct Call {
        double due;
        TimeBase clock;
        long askedInFrame;
        std::function<void()> action;
    };

    void BeginFrame() override;

    std::vector<Call> m_Calls;
};

} // namespace tb
