#pragma once

namespace tb {

/// What an object is, and so which mode handles it.
enum class InteractactableType {
    BOX,
    MOP,
    ORDER_BASKET,
    CHECKOUT,
    FURNITURE,
    ONCE,
    PRICING,
    COMPUTER,
    LIGHT_SWITCH,
    FURNITURE_BOX,
    DOOR,
    STORE_STATUS,
    DISPLAY,
    SLOT,
    RACK,
};

/// Which interactions an object offers.
enum class InteractionType { INSTANT, HOLD, BOTH, SECONDARY, ALL };

} // namespace tb
