#pragma once

#include "platform/scene/Scenes.h"
#include "playtest/Hands.h"
#include "support/PlayTest.h"
#include "world/catalogue/DisplayType.h"

namespace tb {

class Box;
class DisplaySlot;
struct ProductSO;

/// Where a product's units are.
struct Units {
    int shelved = 0;
    int loose = 0;
    int racked = 0;
    bool operator==(const Units&) const = default;
};

void PrintTo(const Units& units, std::ostream* out);

/// The store with the tutorial behind it and the storage room open, and the steps of handling boxes on either device.
class ShopkeeperTest : public DevicePlayTest {
protected:
    void SetUp() override;

    /// The nth product that goes on that kind of display.
    static const ProductSO& ProductFor(DisplayType type, int nth = 0);
    static Ref<DisplaySlot> FreeSlot(DisplayType type);
    /// Has boxes delivered, and lets them settle. Answers the top one.
    Ref<Box> Deliver(const ProductSO& product, int boxes = 1);
    static Ref<Box> HeldBox();

    /// Walks there and aims at it.
    void Face(Object& object) { Hands(Tool()).Face(object); }
    void Face(std::string_view path) { Face(Playtest::Find(path)); }
    /// Presses the action button, or its key, for that long. On either device the button must be showing.
    void Act(std::string_view button, float seconds = 0) { Hands(Tool()).Act(button, seconds); }
    static bool Shows(std::string_view button) { return Hands::Shows(button); }
    void PickUp(Ref<Box> box);

    /// As the save holds them.
    static Units UnitsOf(int productID);
    /// Relaunches, and expects the same units in the save and one box object for each box record.
    void ExpectToSurviveRelaunch(int productID);
};

} // namespace tb
