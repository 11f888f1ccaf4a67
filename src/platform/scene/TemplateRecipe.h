#pragma once

#include "platform/scene/Template.h"

namespace tb {

struct Template::Recipe {
    std::string name;
    Builder builder;
    Ref<Object> sample;
    std::vector<Ref<Object>> spare; // despawned copies; they go with the scene
};

} // namespace tb
