#pragma once

namespace tb {

/// The roots "Customers" and "Staff": who sends them, where they come from and where they wait.
void BuildPeople();

} // namespace tb
