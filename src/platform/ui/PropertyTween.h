#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

namespace tb {

/// Tweens a number or a colour of a component from the value that it has at the tween's first step.
template <class Target, class Getter, class Setter, class T>
Tween TweenProperty(Target& target, Getter get, Setter set, T to, float duration) {
    auto apply = [target = Ref<Target>(target), get, set, to, from = std::optional<T>()](float fraction) mutable {
        if (!target)
            return;
        if (!from)
            from = std::invoke(get, *target);
        if constexpr (std::same_as<T, Color>)
            std::invoke(set, *target, fraction == 1 ? to : from->Mix(to, fraction));
        else
            std::invoke(set, *target, fraction == 1 ? to : *from + (to - *from) * fraction);
    };
    return Tween::Run(target.Owner(), duration, apply);
}

} // namespace tb
