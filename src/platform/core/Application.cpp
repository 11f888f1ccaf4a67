/*
 * Hands out the run's one Application, made on first use.
 */
#include "platform/core/Application.h"

#include "platform/core/RunLocal.h"

namespace tb {

Application& Application::Current() { return RunLocal<Application>(); }

} // namespace tb
