#pragma once

namespace tb {

/// The catalogue must be in the scene already.
void BuildTutorial();

} // namespace tb
