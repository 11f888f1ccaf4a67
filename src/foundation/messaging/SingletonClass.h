#pragma once

#include "platform/core/RunLocal.h"

namespace tb {

/// The base of a plain object of which a run has one.
template <class T> class SingletonClass {
public:
    static T& Instance() { return RunLocal<T>(); }
};

} // namespace tb
