#pragma once

#include "platform/scene/Template.h"

namespace tb {

/// The root "Pedestrians". The street must be in the scene already.
void BuildPedestrians();
/// The root "Traffic".
void BuildTraffic();

/// One for each body and paint.
std::vector<Template> CarTemplates();
inline constexpr Vec3 kCarSize{1.8f, 1.6f, 4.1f};

} // namespace tb
