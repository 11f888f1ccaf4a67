#pragma once

#include "platform/scene/SceneSingleton.h"
#include "platform/scene/Template.h"

namespace tb {

class Cashier;
class Restocker;

/// Takes the staff from the pool.
class EmployeeGenerator final : public SceneSingleton<EmployeeGenerator> {
public:
    Ref<Cashier> SpawnCashier(const Template& cashier);
    Ref<Restocker> SpawnRestocker(const Template& restocker, Vec3 position, Quat rotation);
};

} // namespace tb
