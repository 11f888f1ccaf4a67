/*
 * Plays animations on one track of a skeleton, mixes skins and colours slots. The overload with a
 * priority keeps a run-wide list with one entry per skeleton and consults it before it starts
 * another animation; the other overloads take the track without asking. An entry is dropped on
 * completion, or once its skeleton or track entry is gone.
 */
#include "foundation/framework/SkeletalAnimExtensions.h"

#include "platform/core/RunLocal.h"

namespace tb::SkeletalAnimExtensions {
namespace {

constexpr int kTrack = 1;

struct Prioritised {
    Ref<SkeletonComponent> skeleton;
    std::weak_ptr<TrackEntry> entry; // gone when anything else takes the track, which would leave this here for ever
    AnimInfo info;
};

// Prunes on each call, so callers see live entries only.
std::vector<Prioritised>& Running() {
    auto& running = RunLocal<std::vector<Prioritised>>();
    std::erase_if(running, [](const Prioritised& one) { return !one.skeleton || one.entry.expired(); });
    return running;
}

void Forget(Ref<SkeletonComponent> skeleton) {
    std::erase_if(Running(), [&](const Prioritised& one) { return one.skeleton == skeleton; });
}

} // namespace

AnimInfo SetAnimation(SkeletonComponent& skeleton, const std::string& animName, bool loop, Callback onComplete,
                      int priority) {
    const Ref<SkeletonComponent> handle = skeleton;
    for (const Prioritised& one : Running()) {
        // In both cases the new onComplete is dropped. While priority 2 runs, a request of 1 is
        // refused and a different animation of 2 replaces it.
        if (one.skeleton == handle && (one.info.animName == animName || priority < one.info.priority))
            return one.info;
    }
    const std::shared_ptr<TrackEntry> entry = skeleton.SetAnimation(kTrack, animName, loop);
    entry->onComplete = [handle, onComplete] {
        // Forgetting comes first, so the callback can start an animation of lower priority.
        Forget(handle);
        if (onComplete)
            onComplete();
    };
    // The replaced track entry may not have expired yet, so its record is removed by hand.
    Forget(handle);
    return Running().emplace_back(handle, entry, AnimInfo{animName, loop, priority, entry->duration}).info;
}

void SetAnimation(SkeletonComponent& skeleton, const std::string& animName, const SkinNames& skins, bool loop,
                  Callback onComplete) {
    SetAnimation(skeleton, skins);
    skeleton.SetAnimation(kTrack, animName, loop)->onComplete = std::move(onComplete);
}

void SetAnimation(SkeletonComponent& skeleton, const std::string& animName, const SkinNames& skins, Color color,
                  bool loop, Callback onComplete) {
    // Colour goes last, since dressing puts the slots back into their setup pose.
    SetAnimation(skeleton, animName, skins, loop, std::move(onComplete));
    SetColor(skeleton, color);
}

void SetAnimation(SkeletonComponent& skeleton, const SkinNames& skins) {
    // An empty list throws here, before the skeleton is touched.
    Skin mix{skins.at(0)};
    for (const std::string& name : skins)
        mix.AddSkin(skeleton.Data().FindSkin(name));
    skeleton.SetSkin(std::move(mix));
    skeleton.SetSlotsToSetupPose();
}

void SetAnimation(SkeletonComponent& skeleton, const SkinNames& skins, Color color) {
    SetAnimation(skeleton, skins);
    SetColor(skeleton, color);
}

void SetColor(SkeletonComponent& skeleton, Color color) {
    for (SkeletonSlot& slot : skeleton.Slots()) {
        // The prefixes are case-sensitive; other slots keep their colour.
        if (slot.name.starts_with("Stickman/") || slot.name.starts_with("swordsman/stickman"))
            slot.color = color;
    }
}

} // namespace tb::SkeletalAnimExtensions
