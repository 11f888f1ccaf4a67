#pragma once

namespace tb {

/// The day-end report, hidden.
void BuildReport();

} // namespace tb
