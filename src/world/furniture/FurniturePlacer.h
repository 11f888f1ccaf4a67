#pragma once

#include "platform/physics/Physics.h"
#include "platform/scene/SceneSingleton.h"

namespace tb {

class FurniturePlacingMode;
struct FurnitureBoxData;
struct Material;

/// Moves one piece at a time as a hologram that follows the aim, and sets it down where it may stand.
class FurniturePlacer final : public SceneSingleton<FurniturePlacer> {
public:
    float m_MaxRaycastDistanceForward = 3.5f; // metres
    float m_MaxRaycastDistanceDownward = 6;
    float m_MovingObjectSmoothness = 0.4f;   // the share of the way covered each frame
    float m_ScalingDownAnimationTime = 0.3f; // seconds
    float m_AngleSnapValue = 15;             // degrees
    std::shared_ptr<Material> m_HologramMaterial;
    LayerMask m_FurniturePlacingLayer;

    Ref<FurniturePlacingMode> CurrentPlacingMode() const { return m_CurrentPlacingMode; }
    void SetCurrentPlacingMode(Ref<FurniturePlacingMode> mode) { m_CurrentPlacingMode = mode; }
    void SetCurrentPlacingTag(std::vector<std::string> tags) { m_CurrentPlacingTag = std::move(tags); }
    float ScalingDownAnimationTime() const { return m_ScalingDownAnimationTime; }

    /// Makes the mode and its tags current, and starts.
    void StartMoving(Ref<FurniturePlacingMode> mode);
    void StartPlacingMode();
    void Rotate(bool clockvise);
    /// False when the piece may not stand here.
    bool PlaceFurniture();
    /// Gives the piece its colliders back, but leaves it a hologram.
    void StopPlacingMode();
    /// Ends the move of a piece that is about to be packed.
    void BoxUp();
    /// Puts a new box of that furniture into the hands of a player who is in no mode.
    static void PackIntoBox(int furnitureID, Vec3 position);

    /// The piece about to be moved is fresh from this box. Until it is put down (`onPlaced`) or packed, saves hold the
    /// box.
    void StandInFor(std::shared_ptr<FurnitureBoxData> box, std::function<void()> onPlaced);

private:
    void Update() override;
    void FollowAim();
    std::optional<RayHit> FindSurface(const Ray& aim) const;
    bool Accepts(std::string_view tag) const;
    void SnapYaw(float turn);
    void EndMove();

    Ref<FurniturePlacingMode> m_CurrentPlacingMode;
    std::vector<Layer> m_CurrentObjectCollidersLayer;
    bool m_PlacingMode = false;
    std::vector<std::string> m_CurrentPlacingTag;
    long m_StartFrame = 0;
    std::shared_ptr<FurnitureBoxData> m_StandIn;
    std::function<void()> m_OnFirstPlaced;
};

} // namespace tb
