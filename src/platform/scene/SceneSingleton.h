#pragma once

#include "platform/scene/Component.h"

namespace tb {

/// The base of a component of which a scene holds one. `Instance` is empty when there is none; it never makes one.
/// It answers as soon as the component is added, so builders can use it and creation order does not matter to it.
template <class T, class Base = Component> class SceneSingleton : public Base {
public:
    static Ref<T> Instance() { return static_cast<T*>(s_Instance.Get()); }

protected:
    SceneSingleton() {
        if (!s_Instance)
            s_Instance = static_cast<Base*>(this);
    }

private:
    static inline Ref<Base> s_Instance;
};

} // namespace tb
