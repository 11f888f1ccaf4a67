#pragma once

#include "platform/services/IServiceScreens.h"

namespace tb {

/// The labelled stand-ins for ads, and the consent dialog. Each is built when it is first needed.
std::shared_ptr<IServiceScreens> MakePlaceholderScreens();

} // namespace tb
