/*
 * Creates tween states in the current world's runner and hands out handles that set them up. A
 * chained setter writes through the handle into the shared state, so copies of a handle steer the
 * same tween, and an empty handle changes nothing. A sequence is itself a tween, whose duration
 * grows as members are placed on its timeline.
 */
#include "platform/motion/Tween.h"

#include "platform/motion/TweenRunner.h"
#include "platform/scene/World.h"

namespace tb {
namespace {

template <class Field, class Value> void Set(Ref<TweenState> state, Field TweenState::* field, Value&& value) {
    if (state)
        (*state).*field = std::forward<Value>(value);
}

} // namespace

Tween Tween::Run(Object& owner, float duration, std::function<void(float)> apply) {
    TweenState& state = World::Current().Tweens().Add(owner, duration);
    state.apply = std::move(apply);
    return Tween(state);
}

Tween Tween::Value(Object& owner, float from, float to, float duration, std::function<void(float)> apply) {
    // At 1 the end value is passed as it is, since the sum can miss it by a rounding error.
    return Run(owner, duration,
               [from, to, apply = std::move(apply)](float t) { apply(t == 1 ? to : from + (to - from) * t); });
}

Tween Tween::DelayedCall(Object& owner, float seconds, std::function<void()> action) {
    TweenState& state = World::Current().Tweens().Add(owner, seconds);
    state.isDelayedCall = true;
    state.call = std::move(action);
    return Tween(state);
}

Tween Tween::SetEase(Ease ease) const {
    Set(m_State, &TweenState::ease, ease);
    return *this;
}

Tween Tween::SetEase(std::function<float(float)> curve) const {
    Set(m_State, &TweenState::curve, std::move(curve));
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    Set(m_State, &TweenState::delay, std::max(seconds, 0.0f));
    return *this;
}

Tween Tween::SetLoops(int count, LoopMode mode) const {
    Set(m_State, &TweenState::loops, count < 0 ? kForever : std::max(count, 1));
    Set(m_State, &TweenState::loopMode, mode);
    return *this;
}

Tween Tween::OnRealTime(bool real) const {
    Set(m_State, &TweenState::realTime, real);
    return *this;
}

Tween Tween::OnStart(std::function<void()> action) const {
    if (m_State)
        m_State->onStart.push_back(std::move(action));
    return *this;
}

Tween Tween::OnUpdate(std::function<void()> action) const {
    Set(m_State, &TweenState::onUpdate, std::move(action));
    return *this;
}

Tween Tween::OnComplete(std::function<void()> action) const {
    Set(m_State, &TweenState::onComplete, std::move(action));
    return *this;
}

bool Tween::IsActive() const { return m_State && !m_State->IsOver(); }

void Tween::Kill() const { Set(m_State, &TweenState::killed, true); }

void Tween::Complete() const {
    if (!IsActive())
        return;
    // Seek finds no end in an endless tween, so that one is first cut to a single loop.
    m_State->loops = std::max(m_State->loops, 1);
    m_State->Seek(m_State->Length());
}

// Linear, because the eased fraction times the duration is the members' clock; any other ease
// would warp their timing.
Sequence::Sequence(Object& owner) : Tween(Run(owner, 0, {}).SetEase(Ease::Linear)) {}

Sequence Sequence::Insert(float atSeconds, Tween tween) const {
    if (!m_State || !tween.m_State)
        return *this;
    tween.m_State->isMember = true;
    tween.m_State->sequence = m_State;
    m_State->members.push_back({atSeconds, tween.m_State});
    // The length is read once, here: a delay or loop count set on the member later does not
    // stretch the sequence. A 0.5 s tween with a 0.25 s delay, put at 2 s, makes it last at least
    // 2.75 s.
    m_State->duration = std::max(m_State->duration, atSeconds + tween.m_State->Length());
    return *this;
}

Sequence Sequence::Append(Tween tween) const {
    // Marks the old end before the member extends it. At duration 2, a 1 s tween runs from 2 to 3,
    // and a Join after it starts at 2 as well.
    if (m_State)
        m_State->lastAppended = m_State->duration;
    return Join(tween);
}

Sequence Sequence::Join(Tween tween) const { return m_State ? Insert(m_State->lastAppended, tween) : *this; }

Sequence Sequence::AppendInterval(float seconds) const {
    if (m_State) {
        m_State->lastAppended = m_State->duration;
        m_State->duration += std::max(seconds, 0.0f);
    }
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> action) const {
    // An active state still has its owner, so the dereference holds; on an ended sequence the
    // action is dropped.
    return IsActive() ? Append(DelayedCall(*m_State->owner, 0, std::move(action))) : *this;
}

} // namespace tb
