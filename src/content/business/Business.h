#pragma once

namespace tb {

/// The clock, the money, the store's status and level, licences, statistics, expenses and the bank.
/// The catalogue must be in the scene already.
void BuildBusiness();

} // namespace tb
