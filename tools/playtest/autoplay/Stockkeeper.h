#pragma once

#include "playtest/Hands.h"

namespace tb {

class Box;

/// The autoplayer's work on the floor: boxes, prices and new shelves.
class Stockkeeper {
public:
    explicit Stockkeeper(Hands& hands) : m_Hands(hands) {}

    static Ref<Box> HeldBox();
    static bool HasErrand();
    /// Where a new shelf could stand with an aisle all round it.
    static std::optional<Vec3> RoomForShelf();

    /// Does the most pressing errand, or finishes one that was broken off.
    void RunErrand();

private:
    void PickUp(Object& boxOrSlot);
    void Shelve(Box& box);
    void PutAway(Box& box);
    void SetDownOutside();
    void SetPrice();
    void SetUpFurniture();

    Hands& m_Hands;
};

} // namespace tb
