#pragma once

#include "customers/spawning/CustomerSettings.h"

/// What assets/tuning/customers.json says.
namespace tb::CustomerTuning {

std::vector<CustomerStrategySO> Strategies();
std::vector<CustomerSpawnSettingSO> SpawnRates();
int LastCustomerHourPm();
/// The most units that a customer can bring to a counter.
int LargestCart();

} // namespace tb::CustomerTuning
