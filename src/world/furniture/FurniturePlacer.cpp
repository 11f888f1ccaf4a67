/*
 * Moves a piece of furniture along the player's aim as a hologram until it is put down or boxed
 * up. StartMoving stores the piece and the surface tags it accepts, Update keeps it following, and
 * PlaceFurniture checks the spot. Both endings go through EndMove, which restores the colliders
 * and removes the box record that stood in for a newly unboxed piece.
 */
#include "world/furniture/FurniturePlacer.h"

#include "platform/core/Time.h"
#include "world/boxes/BoxGenerator.h"
#include "world/catalogue/IDManager.h"
#include "world/furniture/FurnitureBox.h"
#include "world/furniture/FurnitureGenerator.h"
#include "world/furniture/FurniturePlacingMode.h"
#include "world/interaction/PlayerInteraction.h"
#include "world/inventory/InventoryManager.h"

namespace tb {
namespace {

// Trigger volumes do not count as surfaces.
std::optional<RayHit> Cast(const Ray& ray, float distance, LayerMask layers) {
    return Physics::Raycast(ray, distance, layers, Physics::Triggers::Ignore);
}

} // namespace

void FurniturePlacer::StartMoving(Ref<FurniturePlacingMode> mode) {
    m_CurrentPlacingTag = mode->PlacingTag();
    m_CurrentPlacingMode = mode;
    StartPlacingMode();
}

void FurniturePlacer::StartPlacingMode() {
    if (std::exchange(m_PlacingMode, true))
        return;
    m_StartFrame = Time::FrameCount();
    m_CurrentObjectCollidersLayer.clear();
    for (const Ref<Collider>& collider : m_CurrentPlacingMode->PhysicalColliders()) {
        m_CurrentObjectCollidersLayer.push_back(collider->Owner().Layer());
        collider->SetEnabled(false);
    }
    // This needs its own pass: colliders can share an object, and changing layers in the loop
    // above could store IgnoreRaycast as the original layer of a later one.
    for (const Ref<Collider>& collider : m_CurrentPlacingMode->PhysicalColliders())
        collider->Owner().SetLayer(Layer::IgnoreRaycast);
    FollowAim();
    m_CurrentPlacingMode->PlacingMode(true, m_HologramMaterial);
}

void FurniturePlacer::Update() {
    if (m_PlacingMode && m_CurrentPlacingMode)
        FollowAim();
}

// Each frame covers a fixed share of the remaining way: at a smoothness of 0.25, a gap of 1 m
// shrinks to 0.75 m. The piece's offset applies only while no accepted surface is under the aim.
void FurniturePlacer::FollowAim() {
    FurniturePlacingMode& mode = *m_CurrentPlacingMode;
    const Ray aim = PlayerInteraction::Instance()->AimRay();
    const std::optional<RayHit> hit = FindSurface(aim);
    const bool accepted = hit && Accepts(hit->collider->Owner().Tag());
    const Vec3 target =
        (hit ? hit->point : aim.At(m_MaxRaycastDistanceForward)) + (accepted ? Vec3(0) : mode.PositionOffset());

    Object& piece = mode.Furniture();
    piece.SetPosition(Lerp(piece.Position(), target, m_MovingObjectSmoothness));
    SnapYaw(0);
    // Still on its way it hangs in the air, or over another floor, and must not be left there.
    constexpr float kArrived = 0.05f;
    mode.SetPlacedOnCorrectSurface(accepted && std::abs(piece.Position().y - target.y) < kArrived);
}

// If the aim hits nothing, a second ray starts at its far end, downwards for pieces that stand on
// a floor and upwards for the others.
std::optional<RayHit> FurniturePlacer::FindSurface(const Ray& aim) const {
    if (const auto hit = Cast(aim, m_MaxRaycastDistanceForward, m_FurniturePlacingLayer))
        return hit;
    const bool stands = Accepts("Floor") || Accepts("Storage Floor");
    return Cast({aim.At(m_MaxRaycastDistanceForward), stands ? -kUp : kUp}, m_MaxRaycastDistanceDownward,
                m_FurniturePlacingLayer);
}

bool FurniturePlacer::Accepts(std::string_view tag) const {
    return std::ranges::find(m_CurrentPlacingTag, tag) != m_CurrentPlacingTag.end();
}

void FurniturePlacer::Rotate(bool clockvise) {
    if (m_CurrentPlacingMode)
        SnapYaw(clockvise ? m_AngleSnapValue : -m_AngleSnapValue);
}

// Rounds the local yaw to a multiple of the snap value. With a value of 45, a yaw of 50 becomes 45
// without a turn, and with a turn of 45 it goes from 95 to 90.
void FurniturePlacer::SnapYaw(float turn) {
    Object& piece = m_CurrentPlacingMode->Furniture();
    Vec3 angles = piece.LocalEuler();
    angles.y = float(RoundToInt((angles.y + turn) / m_AngleSnapValue)) * m_AngleSnapValue;
    piece.SetLocalEuler(angles);
}

bool FurniturePlacer::PlaceFurniture() {
    // Overlaps are known only after a physics step, and only at full size.
    if (!m_PlacingMode || Time::FrameCount() <= m_StartFrame + 1 ||
        m_CurrentPlacingMode->Furniture().LocalScale() != Vec3(1) || !m_CurrentPlacingMode->AvailablePosition())
        return false;
    Object& piece = m_CurrentPlacingMode->Furniture();
    // The ray starts 0.1 above the piece and reaches 0.1 below it. A surface found there must have
    // an accepted tag, and the piece is set exactly onto it; with none in reach the piece stays
    // where it is.
    if (const auto floor = Cast({piece.Position() + kUp * 0.1f, -kUp}, 0.2f, m_FurniturePlacingLayer)) {
        if (!Accepts(floor->collider->Owner().Tag()))
            return false;
        piece.SetPosition(floor->point);
    }
    // Copied because EndMove clears the callback, which should run only once the piece is solid
    // again.
    const std::function<void()> onFirstPlaced = m_OnFirstPlaced;
    EndMove();
    if (onFirstPlaced)
        onFirstPlaced();
    return true;
}

void FurniturePlacer::StopPlacingMode() {
    if (!std::exchange(m_PlacingMode, false))
        return;
    const auto& colliders = m_CurrentPlacingMode->PhysicalColliders();
    // Layers are matched to colliders by index, so the collider list must stay the same during a
    // move.
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        colliders[i]->SetEnabled(true);
        colliders[i]->Owner().SetLayer(m_CurrentObjectCollidersLayer[i]);
    }
}

// The callback for the first placing is dropped without being called.
void FurniturePlacer::BoxUp() { EndMove(); }

void FurniturePlacer::EndMove() {
    // Has to come before the mode is released, as it reaches the colliders through it.
    StopPlacingMode();
    if (const Ref<FurniturePlacingMode> mode = std::exchange(m_CurrentPlacingMode, {}))
        mode->PlacingMode(false, nullptr);
    if (m_StandIn)
        InventoryManager::Instance()->RemoveBox(std::exchange(m_StandIn, {}));
    m_OnFirstPlaced = {};
}

// Until the piece is put down or boxed up, this record represents it in the inventory.
void FurniturePlacer::StandInFor(std::shared_ptr<FurnitureBoxData> box, std::function<void()> onPlaced) {
    m_StandIn = std::move(box);
    m_OnFirstPlaced = std::move(onPlaced);
    InventoryManager::Instance()->AddBox(m_StandIn);
}

void FurniturePlacer::PackIntoBox(int furnitureID, Vec3 position) {
    const FurnitureSO* furniture = IDManager::Instance()->FurnitureSO(furnitureID);
    const Ref<FurnitureBox> box =
        BoxGenerator::Instance()->SpawnBox(furniture, position, FurnitureGenerator::FacingPlayer());
    // Passing true also enters the new box in the inventory, before the player takes hold of it.
    box->Setup(furnitureID, true);
    PlayerInteraction& player = *PlayerInteraction::Instance();
    player.m_CurrentInteractable = box;
    player.Interact(false, false);
}

} // namespace tb
