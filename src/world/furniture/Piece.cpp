/*
 * Carries a piece through its states: a hold lifts it and hands it to the placer, Place sets it
 * down, and Despawn packs it.
 */
#include "world/furniture/Piece.h"

#include "platform/core/Log.h"
#include "platform/scene/Pool.h"
#include "world/furniture/FurniturePlacer.h"
#include "world/furniture/FurniturePlacingMode.h"

namespace tb {

void Piece::OnEnable() {
    m_IsPlaced = true;
    m_IsPacked = false;
}

bool Piece::HoldingInteract() {
    if (!m_PlacingMode) {
        Log::Error("{} doesn't have FurniturePlacingMode", Owner().Name());
        return false;
    }
    if (m_IsPacked)
        return false;
    StartPlacingMode();
    return true;
}

void Piece::StartPlacingMode() {
    // A piece that is already lifted skips the hook, so OnLifted runs once per move.
    if (std::exchange(m_IsPlaced, false))
        OnLifted();
    m_PlacingMode->SubscribeToMovingFurnitureInteraction(); // it may be fresh from its box
    FurniturePlacer::Instance()->StartMoving(m_PlacingMode);
}

void Piece::Place() {
    m_IsPlaced = true;
    OnPlaced();
}

void Piece::Despawn() {
    // Set before the shrinking starts, so a hold during the animation is refused.
    m_IsPacked = true;
    OnPacked();
    Owner().KillTweens();
    Owner().TweenScale(0, FurniturePlacer::Instance()->ScalingDownAnimationTime()).OnComplete([this] {
        Pool::Despawn(Owner());
    });
}

} // namespace tb
