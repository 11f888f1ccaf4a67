#pragma once

namespace tb {

/// The day-end report and the bankruptcy menu, both hidden.
void BuildReport();

} // namespace tb
