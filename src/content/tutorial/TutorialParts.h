#pragma once

#include "presentation/onboarding/OnboardingManager.h"

namespace tb {

/// A card and a pointer for every step, and for the light switch.
void AddTutorialHints(Object& screen, OnboardingManager& tutorial);
/// The welcome screen and the expenses screen.
void AddTutorialScreens(Object& screen, OnboardingManager& tutorial);

} // namespace tb
