/*
 * Builds an endless ticker from delayed calls that each ask for the next.
 */
#include "platform/streams/Stream.h"

namespace tb {
namespace {

void TickLater(const SinkPtr<Unit>& sink, float seconds, TimeBase clock) {
    Scheduler::Instance().After(seconds, clock, [=] {
        if (!sink->IsOpen())
            return;
        // Asked for first, so the next tick stands even if the subscriber throws.
        TickLater(sink, seconds, clock);
        sink->Next({});
    });
}

} // namespace

Stream<Unit> Interval(float seconds, TimeBase clock) {
    return Stream<Unit>([=](const SinkPtr<Unit>& sink) { TickLater(sink, seconds, clock); });
}

} // namespace tb
