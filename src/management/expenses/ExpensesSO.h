#pragma once

namespace tb {

/// What it costs to run the store.
struct ExpensesSO {
    // For one device, per second of game time
    float IndoorLightExpensePerSecond = 0;
    float SmallFridgeExpensePerSecond = 0;
    float LargeFridgeExpensePerSecond = 0;
    float FreezerExpensePerSecond = 0;

    float DefaultDailyRent = 0; // without bought sections
    int BillPaymentDueDate = 0; // days from an item's issue to its due day
};

} // namespace tb
