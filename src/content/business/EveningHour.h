#pragma once

#include "platform/assets/Assets.h"

namespace tb {

/// Reads an hour after noon that the clock reaches before the day is over.
int EveningHour(const AssetNode& field);

} // namespace tb
