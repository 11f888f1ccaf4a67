#pragma once

namespace tb {

/// The level bar, the clock, the balance and the finish-the-day prompt. The business must be in the scene already.
void BuildHud();

} // namespace tb
