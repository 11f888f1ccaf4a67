/*
 * Holds the hiring terms and the template of each kind of staff. The two types share no base, so
 * code that handles both must treat them separately.
 */
#pragma once

#include "platform/scene/Template.h"

namespace tb {

struct CashierSO {
    int ID = -1;
    std::string CashierName;
    float DailyWage = 0;
    float HiringCost = 0;
    int CheckoutGoalToUnlock = 0;
    int RequiredStoreLevel = 0;
    Template CashierPrefab;
};

struct RestockerSO {
    int ID = -1; // id n stands at spawn point n - 1
    std::string RestockerName;
    float DailyWage = 0;
    float HiringCost = 0;
    int RackGoalToUnlock = 0;
    int RequiredStoreLevel = 0;
    Template RestockerPrefab;
};

} // namespace tb
