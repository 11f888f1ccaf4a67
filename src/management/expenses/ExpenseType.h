#pragma once

namespace tb {

/// The kind of a powered device.
enum class ExpenseType { INDOOR_LIGHT, SMALL_FRIDGE, LARGE_FRIDGE, FREEZER };

} // namespace tb
