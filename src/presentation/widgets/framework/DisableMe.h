#pragma once

#include "foundation/framework/SimplePool.h"
#include "foundation/helpers/HelperRoutines.h"

namespace tb {

/// Puts its object away a while after it is enabled.
class DisableMe final : public Component {
public:
    bool isPool = false;
    float time = 1; // seconds of game time

    void DisableHandle() {
        if (isPool)
            SimplePool::Despawn(Owner());
        else
            Owner().SetActive(false);
    }

private:
    void OnEnable() override {
        StartRoutine(Helper::StartAction([this] { DisableHandle(); }, time));
    }
};

} // namespace tb
