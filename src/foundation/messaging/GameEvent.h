#pragma once

#include "foundation/messaging/MessageRouter.h"
#include "foundation/messaging/SingletonClass.h"

namespace tb::GameEvent::HomeMessages {

/// The profile's count of coins changed.
struct GoldMessage final : Message, SingletonClass<GoldMessage> {};

} // namespace tb::GameEvent::HomeMessages
