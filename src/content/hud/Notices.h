#pragma once

namespace tb {

/// The warning system, and the column at the top of the screen in which every notice shows.
/// The business must be in the scene already.
void BuildNotices();

} // namespace tb
