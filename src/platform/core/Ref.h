#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>

namespace tb {

/// Tells whether something still exists, without keeping it alive.
class Lifetime {
public:
    Lifetime() = default;
    bool IsAlive() const { return m_Cell && *m_Cell == m_Generation; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Referable;
    std::uint32_t* m_Cell = nullptr; // never freed; counts up each time its holder goes
    std::uint32_t m_Generation = 0;
};

/// The base of all that a `Ref` can point at or that can own a signal connection. Main thread only.
class Referable {
public:
    Referable();
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;
    virtual ~Referable();

    Lifetime Life() const { return m_Life; }

protected:
    /// Empties every handle now, ahead of the destructor.
    void Expire();

private:
    Lifetime m_Life;
};

class EmptyRefError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

/// A checked weak handle: it reads as empty once its target is destroyed, and using it then throws.
/// `T` may be an interface that the target implements, and may be incomplete where the handle is only stored.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <std::derived_from<T> U> Ref(U* target) : m_Target(target) {
        if (!target)
            return;
        if constexpr (std::derived_from<U, Referable>)
            m_Life = target->Life();
        else
            m_Life = dynamic_cast<const Referable&>(*target).Life();
    }

    template <class U>
        requires(std::is_polymorphic_v<U> && std::derived_from<U, T>)
    Ref(U& target) : Ref(&target) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : m_Target(other.Get()), m_Life(other.Life()) {}

    T* Get() const { return m_Life.IsAlive() ? m_Target : nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!m_Life.IsAlive())
            ThrowEmptyRef(typeid(T*));
        return *m_Target;
    }
    explicit operator bool() const { return m_Life.IsAlive(); }
    Lifetime Life() const { return m_Life; }

    /// Empty unless the target is a `U`.
    template <class U> Ref<U> As() const { return dynamic_cast<U*>(Get()); }

    /// All empty handles are equal.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* m_Target = nullptr;
    Lifetime m_Life;
};

} // namespace tb
