#pragma once

#include "platform/scene/Component.h"
#include "platform/skeleton/SkeletonData.h"

namespace tb {

/// An animation on a track.
struct TrackEntry {
    std::string animation;
    float duration = 0;
    bool loop = false;
    float time = 0;
    /// At the end of the animation, or of each loop. Not when it is replaced.
    std::function<void()> onComplete = {};
};

/// A 2D skeleton: slots dressed by a skin, and animations on numbered tracks, on game time.
class SkeletonComponent : public Component {
public:
    explicit SkeletonComponent(std::shared_ptr<const SkeletonData> data) : m_Data(std::move(data)) {}

    /// Goes to the setup pose with no skin and no animation; when that was done before, only if told to overwrite it.
    void Initialize(bool overwrite);

    bool HasData() const { return m_Data != nullptr; }
    const SkeletonData& Data() const { return *m_Data; }
    std::vector<SkeletonSlot>& Slots() { return m_Slots; }
    const Skin& CurrentSkin() const { return m_Skin; }
    void SetSkin(Skin skin) { m_Skin = std::move(skin); }
    void SetSlotsToSetupPose();

    /// Replaces what is on the track. Throws for an unknown name.
    std::shared_ptr<TrackEntry> SetAnimation(int track, const std::string& name, bool loop);
    void ClearTracks() { m_Tracks.clear(); }
    /// Null when nothing plays there.
    std::shared_ptr<TrackEntry> Current(int track) const { return m_Tracks.ValueOr(track, nullptr); }

private:
    void OnCreate() override { Initialize(false); }
    void Update() override;
    void Advance(int track);

    std::shared_ptr<const SkeletonData> m_Data;
    bool m_Initialized = false;
    std::vector<SkeletonSlot> m_Slots;
    Skin m_Skin;
    OrderedMap<int, std::shared_ptr<TrackEntry>> m_Tracks;
};

/// For the world.
struct WorldSkeleton final : SkeletonComponent {
    using SkeletonComponent::SkeletonComponent;
};

/// For a canvas.
struct CanvasSkeleton final : SkeletonComponent {
    using SkeletonComponent::SkeletonComponent;
};

} // namespace tb
