#pragma once

#include "platform/core/Ref.h"
#include "platform/motion/Ease.h"

#include <functional>

namespace tb {

class Object;
struct TweenState;

enum class LoopMode { Restart, Yoyo };

/// A handle to a change over time. It runs on game time with `Ease::OutQuad` unless told otherwise, takes its first
/// step in the next tween update (never inside the call), and ends on the exact value. It dies without completing when
/// its owner is destroyed or despawned. Every operation is harmless on a tween that has ended.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    /// `apply` gets the eased fraction, which is exactly 1 at the end.
    static Tween Run(Object& owner, float duration, std::function<void(float)> apply);
    static Tween Value(Object& owner, float from, float to, float duration, std::function<void(float)> apply);
    /// Unlike a tween, a delayed call outlives `KillTweens` and a despawn. It still dies with its owner.
    static Tween DelayedCall(Object& owner, float seconds, std::function<void()> action);

    Tween SetEase(Ease ease) const;
    Tween SetEase(std::function<float(float)> curve) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopMode mode = LoopMode::Restart) const;
    Tween OnRealTime(bool real = true) const;
    /// Runs when the delay is over, before the first step. Several may be added.
    Tween OnStart(std::function<void()> action) const;
    Tween OnUpdate(std::function<void()> action) const;
    Tween OnComplete(std::function<void()> action) const;

    bool IsActive() const;
    void Kill() const;
    /// Jumps to the end and runs the completion action now.
    void Complete() const;

protected:
    explicit Tween(Ref<TweenState> state) : m_State(state) {}

    Ref<TweenState> m_State;

    friend class Sequence;
};

/// Tweens, pauses and calls on one timeline. Its members run on its clock and die with it.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(Object& owner);

    /// After everything so far.
    Sequence Append(Tween tween) const;
    /// Together with the one appended last.
    Sequence Join(Tween tween) const;
    Sequence Insert(float atSeconds, Tween tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> action) const;
};

} // namespace tb
