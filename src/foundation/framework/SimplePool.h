#pragma once

#include "platform/scene/Template.h"

#include <deque>

/// The framework's own pool of copies, keyed by template. Its pools last for the run; their copies go with the scene.
namespace tb::SimplePool {

inline constexpr int DEFAULT_POOL_SIZE = 3;

/// The copies of one template. The one that was returned first is reused first.
class Pool {
public:
    explicit Pool(Template source) : m_Source(std::move(source)) {}

    void Preload(int initialQty, Ref<Object> parent = {});
    Object& Spawn(Vec3 position, Quat rotation);
    template <class T> Ref<T> Spawn(Vec3 position, Quat rotation) { return Spawn(position, rotation).Get<T>(); }
    /// An inactive object is left alone, so returning one twice queues it once.
    void Despawn(Object& object);

    int StackCount() const;
    bool IsFor(const Template& source) const { return m_Source == source; }
    bool Made(Object& object) const { return std::ranges::count(m_Members, Ref<Object>(object)) > 0; }

private:
    Object& Enrol(Object& copy);

    Template m_Source;
    int m_NextId = 1;
    std::deque<Ref<Object>> m_Inactive;
    std::vector<Ref<Object>> m_Members;
};

/// Makes sure that the template has a pool. `qty` is only a hint of its size.
void Init(const Template& source, int qty = DEFAULT_POOL_SIZE);
/// Adds that many new, inactive copies.
void PoolPreLoad(const Template& source, int qty, Ref<Object> newParent = {});
/// Makes sure that at least that many copies are waiting, and answers them.
std::vector<Ref<Object>> Preload(const Template& source, int qty = 1, Ref<Object> newParent = {});

/// Empty, with an error logged, for an empty template.
Ref<Object> Spawn(const Template& source, Vec3 position = {}, Quat rotation = {});
template <class T> Ref<T> Spawn(const Template& source, Vec3 position = {}, Quat rotation = {}) {
    const Ref<Object> copy = Spawn(source, position, rotation);
    return copy ? copy->Get<T>() : Ref<T>();
}
/// An object that no pool made is destroyed, and `actionDespawn` does not run.
void Despawn(Ref<Object> object, const std::function<void()>& actionDespawn = {});

int GetStackCount(const Template& source);
/// Forgets the pools; their copies stay where they are.
void ClearPool();

} // namespace tb::SimplePool
