#pragma once

#include "platform/scene/Template.h"

namespace tb {

std::vector<Template> CustomerTemplates();
std::vector<Template> PedestrianTemplates();
// Each id has a look of its own.
Template CashierTemplate(int id);
Template RestockerTemplate(int id);

} // namespace tb
