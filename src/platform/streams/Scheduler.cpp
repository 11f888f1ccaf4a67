/*
 * Keeps delayed calls in the order of asking and, at the start of a frame, runs those that are due
 * by their own clock.
 */
#include "platform/streams/Scheduler.h"

#include "platform/core/Guard.h"
#include "platform/core/Time.h"

namespace tb {
namespace {

double Read(TimeBase clock) { return clock == TimeBase::Game ? Time::Now() : Time::RealNow(); }

} // namespace

void Scheduler::After(float seconds, TimeBase clock, std::function<void()> action) {
    m_Calls.push_back({Read(clock) + seconds, clock, Time::FrameCount(), std::move(action)});
}

void Scheduler::BeginFrame() {
    // By index, because a call may ask for another.
    for (std::size_t i = 0; i < m_Calls.size(); ++i) {
        Call& call = m_Calls[i];
        // The action is moved out before it runs, since a new request from within it may move the
        // list and leave `call` dangling.
        if (call.action && call.askedInFrame < Time::FrameCount() && call.due <= Read(call.clock))
            Guard(std::exchange(call.action, {}));
    }
    std::erase_if(m_Calls, [](const Call& call) { return !call.action; });
}

} // namespace tb
