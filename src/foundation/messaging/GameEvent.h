#pragma once

#include "foundation/messaging/MessageRouter.h"
#include "foundation/messaging/SingletonClass.h"

namespace tb {

struct ReloadConfig final : Message {};
struct ReloadPlayfabConfig final : Message {};

namespace GameEvent::HomeMessages {

/// The profile's count of coins changed.
struct GoldMessage final : Message, SingletonClass<GoldMessage> {};

} // namespace GameEvent::HomeMessages
} // namespace tb
