/*
 * Spawns staff from the pool. A restocker gets a pose right away, while a cashier gets none here
 * because AutomatedCheckout sets it at the counter.
 */
#include "customers/staff/EmployeeGenerator.h"

#include "customers/staff/Cashier.h"
#include "customers/staff/Restocker.h"
#include "platform/scene/Pool.h"

namespace tb {

Ref<Cashier> EmployeeGenerator::SpawnCashier(const Template& cashier) { return Pool::Spawn<Cashier>(cashier, Owner()); }

Ref<Restocker> EmployeeGenerator::SpawnRestocker(const Template& restocker, Vec3 position, Quat rotation) {
    return Pool::Spawn<Restocker>(restocker, position, rotation, Owner());
}

} // namespace tb
