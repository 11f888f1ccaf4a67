#pragma once

#include "platform/skeleton/SkeletonComponent.h"

namespace tb {

/// A pooled skeletal animation that plays once.
class Effect final : public Component {
public:
    Ref<CanvasSkeleton> skeletonGraphic;

    void ShowCombo();
    void HandleEnd();
};

/// An icon that plays its skeletal animation every so often.
class IconAnimUI : public Component {
public:
    std::string nameAnim;
    float timeDelayAnim = 5; // seconds
    Ref<CanvasSkeleton> body;

    virtual void PlayAnim(const std::string& name, bool isLoop, std::function<void()> actionDone);

private:
    void OnCreate() override { timerAnim = timeDelayAnim; }
    void Update() override;

    float timerAnim = 0;
};

} // namespace tb
