#pragma once

namespace tb {

/// It points at the store's things and at other screens' buttons, so it is built last.
void BuildTutorial();

} // namespace tb
