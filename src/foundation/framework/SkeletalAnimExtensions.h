#pragma once

#include "platform/skeleton/SkeletonComponent.h"

namespace tb {

struct AnimInfo {
    std::string animName;
    bool loop = false;
    int priority = 0;
    float duration = 0; // seconds
};

/// Plays, dresses and tints 2D skeletons. Animations go on track 1. An unknown animation or skin throws.
namespace SkeletalAnimExtensions {

using Callback = std::function<void()>;
using SkinNames = std::vector<std::string>;

inline void Initialize(SkeletonComponent& skeleton, bool overwrite) { skeleton.Initialize(overwrite); }

/// Until the running animation first completes, only another one of at least its priority replaces it. Answers the one
/// that runs.
AnimInfo SetAnimation(SkeletonComponent& skeleton, const std::string& animName, bool loop, Callback onComplete,
                      int priority);

void SetAnimation(SkeletonComponent& skeleton, const std::string& animName, const SkinNames& skins, bool loop,
                  Callback onComplete);
void SetAnimation(SkeletonComponent& skeleton, const std::string& animName, const SkinNames& skins, Color color,
                  bool loop, Callback onComplete);
/// Only dresses it; where two skins fill one slot, the later holds.
void SetAnimation(SkeletonComponent& skeleton, const SkinNames& skins);
void SetAnimation(SkeletonComponent& skeleton, const SkinNames& skins, Color color);
/// Tints the slots of the character's body.
void SetColor(SkeletonComponent& skeleton, Color color);

} // namespace SkeletalAnimExtensions
} // namespace tb
