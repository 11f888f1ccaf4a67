/*
 * Declares the call that builds the loading view and returns its StartLoading.
 */
#pragma once

#include "foundation/startup/StartLoading.h"

namespace tb {

StartLoading& BuildLoadingView();

} // namespace tb
