/*
 * Takes one object from the hands, through a hologram on a surface, to being let go. HoldObject
 * turns its colliders into triggers and parents it to the carry anchor; StartPlacingMode detaches
 * it, and Update then moves it towards the point the aim ray hits, or back to the hands when there
 * is none. Dropping and throwing first ask the object's IPlacingMode whether the spot is free. The
 * ways of letting go all run through LetGo, which restores parent, layer, materials and colliders.
 */
#include "world/carrying/PlayerObjectHolder.h"

#include "platform/core/Log.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "presentation/warnings/WarningSystem.h"
#include "world/carrying/Throwable.h"
#include "world/interaction/PlayerInteraction.h"
#include "world/screen/GameScene.h"

namespace tb {
namespace {

constexpr float kToHandsTime = 0.3f;    // seconds
constexpr float kWallClearance = 0.35f; // metres from the middle of a carried box

} // namespace

void PlayerObjectHolder::HoldObject(Ref<Object> item, Vec3 positionOffset, Vec3 rotationOffset) {
    m_CurrentObject = item;
    m_PlacingMode = false;
    // As triggers the colliders report overlaps instead of pushing things, and IPlacingMode counts
    // those overlaps.
    SetTriggers(true);
    m_Rigidbody = item->Get<RigidBody>();
    if (m_Rigidbody) {
        m_Rigidbody->SetVelocity({});
        m_Rigidbody->SetKinematic(true);
    }
    // Kept for LetGo to restore. Holding an item that is already held would save IgnoreRaycast as
    // its own layer.
    m_CurrentObjectsLayer = item->Layer();
    item->SetLayer(Layer::IgnoreRaycast);
    m_CurrentPlacingMode = item->Get<IPlacingMode>();
    // Called for its log entry alone: an object without the component is still carried, but
    // placing and dropping refuse it.
    HasPlacingMode();
    m_PositionOffset = positionOffset;
    m_RotationOffset = rotationOffset;
    MoveToCarryPose();
}

bool PlayerObjectHolder::HasPlacingMode() const {
    if (!m_CurrentPlacingMode)
        Log::Error("{} doesn't have IPlacingMode", m_CurrentObject->Name());
    return bool(m_CurrentPlacingMode);
}

void PlayerObjectHolder::SetTriggers(bool triggers) {
    for (const Ref<Collider>& collider : m_CurrentObject->GetAllInChildren<Collider>())
        collider->SetTrigger(triggers);
}

void PlayerObjectHolder::MoveToCarryPose() {
    m_CurrentObject->KillTweens();
    m_CurrentObject->SetParent(m_ObjectHolder);
    m_CurrentObject->TweenLocalPosition(m_PositionOffset, kToHandsTime);
    m_CurrentObject->TweenLocalEuler(m_RotationOffset, kToHandsTime);
}

void PlayerObjectHolder::Detach() {
    m_CurrentObject->KillTweens();
    m_CurrentObject->SetParent(nullptr);
}

void PlayerObjectHolder::StartPlacingMode() {
    if (m_PlacingMode || !m_CurrentObject || !HasPlacingMode())
        return;
    m_CurrentPlacingMode->PlacingMode(true, m_HologramMaterial);
    Detach();
    m_PlacingMode = true;
}

void PlayerObjectHolder::CancelPlacingMode() {
    if (!m_PlacingMode || !m_CurrentObject)
        return;
    MoveToCarryPose();
    if (m_CurrentPlacingMode)
        m_CurrentPlacingMode->PlacingMode(false, nullptr);
    m_PlacingMode = false;
}

void PlayerObjectHolder::Update() {
    if (!m_CurrentObject)
        return;
    // The parent, not m_PlacingMode, tells whether the object is in the hands, as it also returns
    // there during placing when the ray hits nothing.
    if (m_CurrentObject->Parent() == m_ObjectHolder)
        KeepOutOfWalls();
    if (!m_PlacingMode)
        return;
    // Going back to the hands gives the object a parent, so that tween starts once and not on each
    // frame without a hit.
    if (const auto hit = Physics::Raycast(PlayerInteraction::Instance()->AimRay(), m_MaxDistance, m_PlacingLayer,
                                          Physics::Triggers::Ignore))
        FollowSurface(hit->point, hit->normal);
    else if (!m_CurrentObject->Parent())
        MoveToCarryPose();
}

// The arms reach further than a wall is thick: without this a box could be thrown, or saved, on its far side.
void PlayerObjectHolder::KeepOutOfWalls() {
    const Object& head = *m_ObjectHolder->Parent();
    // Measuring starts from the rest point, or the anchor would stay pulled back after the wall is
    // behind the player.
    m_ObjectHolder->SetLocalPosition(m_HoldingPoint);
    const Vec3 reach = Flat(m_ObjectHolder->ToWorld(m_PositionOffset) - head.Position());
    const Ray ray{head.Position(), Normalized(reach)};
    const float needed = glm::length(reach) + kWallClearance;
    // With a reach of 0.8 m, 1.15 m is needed. A wall at 0.9 m pulls the anchor back by 0.25 m,
    // which leaves the box 0.35 m short of it.
    if (const auto wall = Physics::Raycast(ray, needed, m_WallLayer, Physics::Triggers::Ignore))
        m_ObjectHolder->SetPosition(m_ObjectHolder->Position() - ray.direction * (needed - wall->distance));
}

void PlayerObjectHolder::FollowSurface(Vec3 point, Vec3 normal) {
    if (m_CurrentObject->Parent())
        Detach();
    m_CurrentObject->SetPosition(Lerp(m_CurrentObject->Position(), point, m_MovingObjectSmoothness));
    // A steeper surface moves the object but doesn't turn it. At the default of 30, a level floor
    // (0 degrees) aligns it and an upright wall (90) does not.
    if (AngleBetween(normal, kUp) > m_MaxVerticleAngleAllowed)
        return;
    // The tilt is added to the present rotation, so the chosen heading carries over, and
    // SnapYaw(0) then rounds it to a step.
    m_CurrentObject->SetRotation(FromToRotation(m_CurrentObject->Up(), normal) * m_CurrentObject->Rotation());
    SnapYaw(0);
}

void PlayerObjectHolder::SnapYaw(float turn) {
    const Vec3 angles = m_CurrentObject->LocalEuler();
    m_CurrentObject->SetLocalEuler({angles.x, GetNearestSnapAngle(angles.y + turn), angles.z});
}

void PlayerObjectHolder::Rotate(bool clockvise) {
    if (m_CurrentObject)
        SnapYaw(clockvise ? m_AngleSnapValue : -m_AngleSnapValue);
}

float PlayerObjectHolder::GetNearestSnapAngle(float angle) const {
    // With a step of 15, 52 degrees is 3.47 steps and gives 45, while 53 is 3.53 steps and gives
    // 60. The step must not be zero.
    return float(RoundToInt(angle / m_AngleSnapValue)) * m_AngleSnapValue;
}

// Needs a current object and doesn't check for one. The body stays kinematic, so a box left on a
// rack doesn't fall; Release is the variant that hands it back to physics.
void PlayerObjectHolder::LetGo() {
    Detach();
    m_CurrentObject->SetLayer(m_CurrentObjectsLayer);
    if (m_CurrentPlacingMode)
        m_CurrentPlacingMode->PlacingMode(false, nullptr);
    m_PlacingMode = false;
    SetTriggers(false);
}

void PlayerObjectHolder::Release() {
    LetGo();
    if (m_Rigidbody)
        m_Rigidbody->SetKinematic(false);
}

bool PlayerObjectHolder::DropObject() {
    if (!m_CurrentObject || !m_CurrentPlacingMode || !m_CurrentPlacingMode->AvailablePosition())
        return false;
    Release();
    return true;
}

bool PlayerObjectHolder::ThrowObject() {
    if (!m_CurrentObject)
        return false;
    if (!m_CurrentPlacingMode)
        m_CurrentPlacingMode = m_CurrentObject->Get<IPlacingMode>();
    if (!HasPlacingMode())
        return false;
    if (!m_CurrentPlacingMode->AvailablePosition()) {
        WarningSystem::Instance()->RaiseInteractionWarning(InteractionWarningType::CANT_THROW);
        return false;
    }

    // This must come before the throw, because a kinematic body ignores impulses.
    Release();
    const Ref<Throwable> throwable = m_CurrentObject->Get<Throwable>();
    if (!m_Rigidbody || !throwable)
        return false;
    throwable->Throw(PlayerInteraction::Instance()->AimRay().direction);
    Veltro::GameScene::Current().CloseAllBtnsInteract();
    return true;
}

void PlayerObjectHolder::ThrowObjectToBin() { Release(); }

void PlayerObjectHolder::PlaceBoxToRack() { LetGo(); }

} // namespace tb
