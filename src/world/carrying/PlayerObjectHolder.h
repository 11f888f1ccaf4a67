#pragma once

#include "platform/scene/SceneSingleton.h"
#include "world/carrying/IPlacingMode.h"

namespace tb {

class RigidBody;

/// Carries a box in front of the camera, and puts it down as a hologram or throws it.
class PlayerObjectHolder final : public SceneSingleton<PlayerObjectHolder> {
public:
    Ref<Object> m_ObjectHolder;            // the carry anchor
    float m_MaxDistance = 3.5f;            // metres
    float m_MaxVerticleAngleAllowed = 30;  // the steepest surface that an object is aligned to
    float m_AngleSnapValue = 15;           // degrees
    float m_MovingObjectSmoothness = 0.5f; // the fraction of the way covered each frame
    std::shared_ptr<Material> m_HologramMaterial;
    LayerMask m_PlacingLayer;
    LayerMask m_WallLayer;

    /// The offsets are the carry pose under the anchor: a position and Euler angles.
    void HoldObject(Ref<Object> item, Vec3 positionOffset, Vec3 rotationOffset);
    void StartPlacingMode();
    void CancelPlacingMode();
    /// False when the spot is not free.
    bool DropObject();
    bool ThrowObject();
    /// Lets go of an object that is about to be disposed of.
    void ThrowObjectToBin();
    /// Lets go of a box that a rack slot is about to take.
    void PlaceBoxToRack();
    void Rotate(bool clockvise);
    float GetNearestSnapAngle(float angle) const;

private:
    void OnCreate() override { m_HoldingPoint = m_ObjectHolder->LocalPosition(); }
    void Update() override;

    void MoveToCarryPose();
    void FollowSurface(Vec3 point, Vec3 normal);
    void SnapYaw(float turn);
    bool HasPlacingMode() const;
    void KeepOutOfWalls();
    void Detach();
    void LetGo();
    void Release();
    void SetTriggers(bool triggers);

    Ref<Object> m_CurrentObject;
    Ref<IPlacingMode> m_CurrentPlacingMode;
    bool m_PlacingMode = false;
    tb::Layer m_CurrentObjectsLayer = tb::Layer::Default;
    Vec3 m_HoldingPoint; // where the anchor rests
    Vec3 m_PositionOffset;
    Vec3 m_RotationOffset;
    Ref<RigidBody> m_Rigidbody;
};

} // namespace tb
