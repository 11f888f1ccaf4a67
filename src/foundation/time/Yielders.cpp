#include "foundation/time/Yielders.h"

#include "platform/core/RunLocal.h"
#include "platform/core/Time.h"

#include <unordered_map>

namespace tb::Yielders {
namespace {

struct SharedWaits {
    std::unordered_map<float, Wait> timeInterval{100};
    Wait endOfFrame = tb::EndOfFrame();
};

} // namespace

const Wait& Get(float seconds) {
    return RunLocal<SharedWaits>().timeInterval.try_emplace(seconds, Seconds(seconds)).first->second;
}

const Wait& EndOfFrame() { return RunLocal<SharedWaits>().endOfFrame; }

// Steps are one step's length of game time apart, and a frame runs them before its routines.
const Wait& FixedUpdate() { return Get(Time::kPhysicsStep); }

} // namespace tb::Yielders
