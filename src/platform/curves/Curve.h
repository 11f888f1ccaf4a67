#pragma once

#include "platform/core/Math.h"

#include <vector>

namespace tb {

/// The smooth way from `b` to `c`, given their neighbours.
template <class T> T CatmullRom(const T& a, const T& b, const T& c, const T& d, float s) {
    return b + 0.5f * s * (c - a + s * (2.0f * a - 5.0f * b + 4.0f * c - d + s * (3.0f * (b - c) + d - a)));
}

/// A value over time, from keys in ascending order. Beyond the ends it holds their values.
template <class T> struct Keyframes {
    struct Key {
        float time;
        T value;
    };

    std::vector<Key> keys;
    bool smooth = false; // eases in and out of each key

    T Evaluate(float time) const {
        const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
        if (next == keys.begin() || next == keys.end())
            return keys.empty() ? T(0) : next == keys.end() ? keys.back().value : next->value;
        const Key& last = *(next - 1);
        const float t = (time - last.time) / (next->time - last.time);
        return Lerp(last.value, next->value, smooth ? t * t * (3 - 2 * t) : t);
    }
};

using Curve = Keyframes<float>;

} // namespace tb
