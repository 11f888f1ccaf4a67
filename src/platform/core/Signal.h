#pragma once

#include "platform/core/Ref.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace tb {

/// A multicast callback. Listeners run in subscription order over a snapshot, so one that joins during a raise does
/// not hear it and one that leaves during it still does. A connection ends with its owner.
template <class... Args> class Signal {
public:
    /// Connecting the same method of the same owner again changes nothing.
    template <class Owner, class Class, class Result, class... Params>
    void Connect(Owner* owner, Result (Class::*method)(Params...)) {
        const MethodKey key = KeyOf(method);
        if (Has(owner->Life(), key))
            return;
        if constexpr (sizeof...(Params) == 0)
            Add({owner->Life(), key, [owner, method](Args...) { (owner->*method)(); }});
        else
            Add({owner->Life(), key, [owner, method](Args... args) { (owner->*method)(args...); }});
    }

    void Connect(const Referable* owner, std::function<void(Args...)> action) {
        Add({owner->Life(), {}, std::move(action)});
    }

    template <class Class, class Result, class... Params>
    void Disconnect(const Referable* owner, Result (Class::*method)(Params...)) {
        RemoveIf([life = owner->Life(), key = KeyOf(method)](const Listener& l) { return l.Is(life, key); });
    }

    /// Ends every connection of this owner.
    void Disconnect(const Referable* owner) {
        RemoveIf([life = owner->Life()](const Listener& l) { return l.owner == life; });
    }

    void Clear() { m_Listeners.reset(); }

    void Raise(Args... args) const {
        const std::shared_ptr<const Listeners> snapshot = m_Listeners;
        if (!snapshot)
            return;
        for (const Listener& listener : *snapshot) {
            if (listener.owner.IsAlive())
                listener.action(args...);
        }
    }

private:
    using MethodKey = std::array<std::byte, 2 * sizeof(void*)>;

    struct Listener {
        Lifetime owner;
        MethodKey method;
        std::function<void(Args...)> action;

        bool Is(Lifetime life, const MethodKey& key) const { return owner == life && method == key; }
    };
    using Listeners = std::vector<Listener>;

    template <class Method> static MethodKey KeyOf(Method method) {
        static_assert(sizeof(Method) == sizeof(MethodKey));
        MethodKey key;
        std::memcpy(key.data(), &method, sizeof method);
        return key;
    }

    bool Has(Lifetime life, const MethodKey& key) const {
        if (m_Listeners) {
            for (const Listener& listener : *m_Listeners) {
                if (listener.Is(life, key))
                    return true;
            }
        }
        return false;
    }

    // The list is copied only when a raise is reading it.
    Listeners& Editable() {
        if (!m_Listeners)
            m_Listeners = std::make_shared<Listeners>();
        else if (m_Listeners.use_count() > 1)
            m_Listeners = std::make_shared<Listeners>(*m_Listeners);
        return *m_Listeners;
    }

    void Add(Listener listener) {
        RemoveIf([](const Listener& l) { return !l.owner.IsAlive(); });
        Editable().push_back(std::move(listener));
    }

    template <class Predicate> void RemoveIf(Predicate predicate) {
        if (m_Listeners)
            std::erase_if(Editable(), predicate);
    }

    std::shared_ptr<Listeners> m_Listeners;
};

} // namespace tb
