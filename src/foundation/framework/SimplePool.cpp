/*
 * Reuses copies of templates, with one Pool per template in a list held by RunLocal. The free
 * functions find a pool by template, or by the copy itself in Despawn, and hand the work to it.
 * Returned copies wait inactive in a queue, and Spawn makes a new one only when no live copy
 * waits. A copy may be destroyed while a pool still refers to it, so null references are expected
 * in both of its lists.
 */
#include "foundation/framework/SimplePool.h"

#include "platform/core/Log.h"
#include "platform/core/RunLocal.h"

namespace tb::SimplePool {
namespace {

// Shared, since a copy that wakes or an action that runs may clear the pools.
using Pools = std::vector<std::shared_ptr<Pool>>;

template <class Test> std::shared_ptr<Pool> FindPool(Test test) {
    const Pools& pools = RunLocal<Pools>();
    const auto found = std::ranges::find_if(pools, [&](const auto& pool) { return test(*pool); });
    return found == pools.end() ? nullptr : *found;
}

std::shared_ptr<Pool> ExistingPool(const Template& source) {
    return FindPool([&](const Pool& pool) { return pool.IsFor(source); });
}

// Init makes no pool for an empty template, so the answer is then null and callers must test it.
std::shared_ptr<Pool> PoolFor(const Template& source) {
    if (!source)
        Log::Error("SimplePool was given no template");
    Init(source);
    return ExistingPool(source);
}

bool IsGone(const Ref<Object>& object) { return !object; }

} // namespace

Object& Pool::Enrol(Object& copy) {
    // Numbers are not reused within a pool: a template named X gives X (1), then X (2).
    copy.SetName(fmt::format("{} ({})", m_Source.Name(), m_NextId++));
    // Dropping destroyed copies here keeps the member list from growing with them.
    std::erase_if(m_Members, IsGone);
    m_Members.push_back(copy);
    return copy;
}

void Pool::Preload(int initialQty, Ref<Object> parent) {
    for (int i = 0; i < initialQty; ++i) {
        Object& copy = Enrol(m_Source.Instantiate(parent));
        copy.SetActive(false);
        m_Inactive.push_back(copy);
    }
}

Object& Pool::Spawn(Vec3 position, Quat rotation) {
    Ref<Object> copy;
    // The pop also runs after the pass that finds a live copy, so that copy leaves the queue
    // together with the destroyed ones before it.
    for (; !copy && !m_Inactive.empty(); m_Inactive.pop_front())
        copy = m_Inactive.front();
    if (!copy)
        copy = Enrol(m_Source.Instantiate(position, rotation));
    // The pose is set before activation, so whatever wakes with the copy finds it in its new
    // place.
    copy->SetPose(position, rotation);
    copy->SetActive(true);
    return *copy;
}

void Pool::Despawn(Object& object) {
    if (!object.ActiveSelf())
        return;
    object.SetActive(false);
    m_Inactive.push_back(object);
}

int Pool::StackCount() const { return int(std::ranges::count_if(m_Inactive, std::not_fn(IsGone))); }

void Init(const Template& source, int) {
    if (source && !ExistingPool(source))
        RunLocal<Pools>().push_back(std::make_shared<Pool>(source));
}

void PoolPreLoad(const Template& source, int qty, Ref<Object> newParent) {
    if (const auto pool = PoolFor(source))
        pool->Preload(qty, newParent);
}

std::vector<Ref<Object>> Preload(const Template& source, int qty, Ref<Object> newParent) {
    const auto pool = PoolFor(source);
    std::vector<Ref<Object>> copies;
    for (int i = 0; pool && i < qty; ++i) {
        copies.push_back(pool->Spawn({}, {}));
        if (newParent)
            copies.back()->SetParent(newParent);
    }
    // Returned only after all are spawned; returned one by one, the same copy would come back each
    // time. With one waiting and a qty of 3, one is reused and two are made.
    for (const Ref<Object>& copy : copies)
        Despawn(copy);
    return copies;
}

Ref<Object> Spawn(const Template& source, Vec3 position, Quat rotation) {
    const auto pool = PoolFor(source);
    return pool ? &pool->Spawn(position, rotation) : nullptr;
}

void Despawn(Ref<Object> object, const std::function<void()>& actionDespawn) {
    if (!object)
        return;
    // Copies made before ClearPool belong to no pool any more, so they are destroyed here.
    const auto home = FindPool([&](const Pool& pool) { return pool.Made(*object); });
    if (!home) {
        Log::Info("Object '{}' wasn't spawned from a pool. Destroying it instead.", object->Name());
        return object->Destroy();
    }
    if (actionDespawn)
        actionDespawn();
    // The action may have destroyed the object, so it is tested again.
    if (object)
        home->Despawn(*object);
}

int GetStackCount(const Template& source) {
    // Asking for a count creates no pool and logs no error.
    const auto pool = ExistingPool(source);
    return pool ? pool->StackCount() : 0;
}

void ClearPool() { RunLocal<Pools>().clear(); }

} // namespace tb::SimplePool
