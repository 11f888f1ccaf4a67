/*
 * Plays the tweens. Update adds the frame's step to a tween's elapsed time and seeks there; Seek
 * turns the time into a loop and a fraction, and Show eases that, applies it and passes the
 * resulting time on to the members. Killing and finishing just set flags, and Sweep later frees
 * the states, so actions may kill tweens while Update runs.
 */
#include "platform/motion/TweenRunner.h"

#include "platform/core/Guard.h"
#include "platform/core/Time.h"
#include "platform/scene/Component.h"

namespace tb {
namespace {

constexpr double kSlack = 1e-6; // sixty frames of 1/60 s must make a second

} // namespace

bool TweenState::IsOver() const {
    if (killed || !owner)
        return true;
    // A finished member is not over, because its sequence may loop and need it again; it ends with
    // the sequence.
    return isMember ? !sequence || sequence->IsOver() : finished;
}

void TweenState::Seek(double seconds) {
    const double time = seconds - delay;
    if (time + kSlack < 0 || finished || IsOver())
        return;
    Begin();

    // A zero duration counts as the end at once, which also keeps the divisions below from
    // dividing by zero. With duration 2, three loops and 4.5 s past the delay, the loop is 2 and
    // the fraction 0.25.
    const bool atEnd = duration <= 0 || (loops != Tween::kForever && seconds + kSlack >= Length());
    const long inLoop = atEnd ? std::max(loops, 1) - 1 : long(std::max(time, 0.0) / duration);
    if (inLoop != loop && !members.empty())
        Show(loop, 1); // so that no call at the end of a loop is skipped
    Show(inLoop, atEnd ? 1 : Clamp01(float(time / duration - double(inLoop))));
    if (onUpdate && !IsOver())
        onUpdate();
    if (atEnd && !IsOver())
        Finish();
}

void TweenState::Begin() {
    // Marked before the actions run, so one that completes this tween does not start it again.
    if (std::exchange(started, true))
        return;
    for (const auto& action : std::exchange(onStart, {}))
        action();
}

void TweenState::Show(long inLoop, float fraction) {
    if (IsOver())
        return;
    if (std::exchange(loop, inLoop) != inLoop) {
        for (const Member& member : members) {
            if (member.tween)
                member.tween->finished = false;
        }
    }
    const bool backwards = loopMode == LoopMode::Yoyo && inLoop % 2 == 1;
    if (backwards)
        fraction = 1 - fraction;
    // The last fraction bypasses the custom curve, so a curve that misses 1 cannot spoil the end
    // value.
    const float eased = curve && fraction < 1 ? curve(fraction) : Eased(ease, fraction);
    if (apply)
        apply(eased);
    ShowMembers(eased * duration, backwards);
}

void TweenState::ShowMembers(float seconds, bool backwards) {
    for (std::size_t i = 0; i < members.size() && !IsOver(); ++i) {
        // A copy, because a member's action may insert into this sequence and reallocate the
        // vector. Going backwards the order is reversed too, so of members that change the same
        // thing the one inserted first has the last word.
        const Member member = members[backwards ? members.size() - 1 - i : i];
        if (!member.tween)
            continue;
        TweenState& tween = *member.tween;
        const float local = seconds - member.start;
        // At the sequence's end a member gets its full length, so rounding cannot leave it just
        // short of finishing. On the way back Show is called directly, which bypasses the member's
        // own start and completion actions.
        if (!backwards)
            tween.Seek(seconds >= duration ? tween.Length() : local);
        else if (local < tween.Length() && tween.duration > 0)
            tween.Show(0, Clamp01((local - tween.delay) / tween.duration));
    }
}

void TweenState::Finish() {
    // Set before the actions, so that a Complete from inside them returns early instead of running
    // them twice.
    finished = true;
    if (call)
        call();
    if (onComplete)
        onComplete();
}

TweenState& TweenRunner::Add(Object& owner, float duration) {
    TweenState& tween = *m_Tweens.emplace_back(std::make_unique<TweenState>());
    tween.owner = owner;
    tween.duration = std::max(duration, 0.0f);
    // Counts delayed calls too; Sweep takes it back. At zero, KillTweensOf can skip its search.
    ++owner.m_TweenCount;
    return tween;
}

void TweenRunner::KillTweensOf(const Object& owner) {
    if (owner.m_TweenCount == 0)
        return;
    for (const auto& tween : m_Tweens) {
        if (tween->owner.Get() == &owner && !tween->isDelayedCall)
            tween->killed = true;
    }
}

void TweenRunner::Update() {
    // The count is taken beforehand, so tweens added by an action wait for the next update. The
    // reference survives such growth because the vector holds pointers.
    for (std::size_t i = 0, count = m_Tweens.size(); i < count; ++i) {
        TweenState& tween = *m_Tweens[i];
        const float step = tween.realTime ? Time::RealDelta() : Time::Delta();
        // Members are driven by their sequence. While time stands still nothing moves, but a tween
        // of zero length still completes.
        if (tween.isMember || (step == 0 && tween.Length() > 0))
            continue;
        tween.elapsed += step;
        if (!Guard([&] { tween.Seek(tween.elapsed); }))
            tween.killed = true;
    }
}

void TweenRunner::Sweep() {
    std::erase_if(m_Tweens, [](const auto& tween) {
        const bool over = tween->IsOver();
        if (over && tween->owner)
            --tween->owner->m_TweenCount;
        return over;
    });
}

} // namespace tb
