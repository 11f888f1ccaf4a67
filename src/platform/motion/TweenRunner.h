#pragma once

#include "platform/motion/Tween.h"

#include <memory>
#include <vector>

namespace tb {

/// A tween, a delayed call or a sequence.
struct TweenState final : Referable {
    struct Member {
        float start; // seconds into the sequence
        Ref<TweenState> tween;
    };

    Ref<Object> owner;
    bool isDelayedCall = false;

    float duration = 0; // of one loop
    float delay = 0;
    int loops = 1;
    LoopMode loopMode = LoopMode::Restart;
    bool realTime = false;
    Ease ease = Ease::OutQuad;
    std::function<float(float)> curve;

    std::function<void(float)> apply;
    std::function<void()> call; // of a delayed call
    std::vector<std::function<void()>> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;

    std::vector<Member> members;
    float lastAppended = 0; // where `Join` puts a member
    Ref<TweenState> sequence;
    bool isMember = false;

    double elapsed = 0;
    long loop = 0;
    bool started = false;
    bool finished = false; // a member waits so for its sequence's next loop
    bool killed = false;

    bool IsOver() const;
    float Length() const { return delay + duration * float(loops == Tween::kForever ? 1 : loops); }
    /// Shows the state at this many seconds from its beginning, and completes it at its end.
    void Seek(double seconds);

private:
    void Begin();
    void Show(long inLoop, float fraction);
    void ShowMembers(float seconds, bool backwards);
    void Finish();
};

class TweenRunner {
public:
    TweenState& Add(Object& owner, float duration);
    void KillTweensOf(const Object& owner);
    void Update();
    /// Frees those that are over. No tween may be running.
    void Sweep();
    /// Those playing, and the finished ones not yet freed.
    int Count() const { return int(m_Tweens.size()); }

private:
    std::vector<std::unique_ptr<TweenState>> m_Tweens;
};

} // namespace tb
