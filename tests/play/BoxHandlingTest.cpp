/*
 * Lets the player carry, place, throw and rack boxes with the game's own buttons, and checks units
 * and warnings after the actions. Units are counted in three places: on displays, in boxes and on
 * racks. The fixture keeps the latest warning, and TakeWarning hands it out and forgets it, so one
 * refusal cannot satisfy two checks. Boxes and slots needed after a relaunch are looked up again,
 * because the relaunch builds the scene anew.
 */
#include "foundation/save/SaveManager.h"
#include "platform/core/Time.h"
#include "platform/drawing/MeshRenderer.h"
#include "platform/physics/RigidBody.h"
#include "playtest/Walker.h"
#include "presentation/warnings/WarningSystem.h"
#include "support/ShopkeeperTest.h"
#include "world/boxes/Box.h"
#include "world/boxes/BoxFlaps.h"
#include "world/catalogue/IDManager.h"
#include "world/displays/DisplaySlot.h"
#include "world/interaction/PlayerInteraction.h"
#include "world/inventory/DeliveryManager.h"
#include "world/racks/RackSlot.h"

namespace tb {
namespace {

using enum InteractionWarningType;

class BoxHandling : public ShopkeeperTest, public Referable {
protected:
    void SetUp() override {
        // Comes first, since the lines below already use the warning system and the products.
        ShopkeeperTest::SetUp();
        WarningSystem::Instance()->onInteractionWarningRaised.Connect(
            this, [this](InteractionWarningType type, const auto&) { m_Warning = type; });
        m_ID = Goods().ID;
        m_Full = Goods().ProductAmountOnPurchase;
    }

    static const ProductSO& Goods() { return ProductFor(DisplayType::SHELF); }
    static Object& Player() { return PlayerInteraction::Instance()->Owner(); }
    void LookAt(Vec3 point) { Walker(Tool()).LookAt(point); }
    // Returns the warning and leaves none behind.
    std::optional<InteractionWarningType> TakeWarning() { return std::exchange(m_Warning, {}); }

    int m_ID = 0;
    int m_Full = 0;

private:
    std::optional<InteractionWarningType> m_Warning;
};

TEST_P(BoxHandling, ShelvesAndTakesBack) {
    Deliver(Goods());
    ExpectToSurviveRelaunch(m_ID);
    PickUp(Scenes::FindFirst<Box>());
    Face(FreeSlot(DisplayType::SHELF)->Owner());

    Act("Place");
    EXPECT_EQ(UnitsOf(m_ID), (Units{1, m_Full - 1, 0})) << "a tap places one";
    // One second plus 0.2 for each unit is long enough to empty a full box.
    Act("Place", 1 + 0.2f * float(m_Full));
    EXPECT_EQ(UnitsOf(m_ID), (Units{m_Full, 0, 0})) << "a long press goes on";
    // An empty box forgets its product and is marked with -1.
    EXPECT_EQ(HeldBox()->Data()->ProductID, -1);

    // The emptied box takes the product on again with the first unit taken back.
    Act("Take");
    Wait(1);
    EXPECT_EQ(UnitsOf(m_ID), (Units{m_Full - 1, 1, 0}));
    ExpectToSurviveRelaunch(m_ID);
}

TEST_P(BoxHandling, RefusesWhatDoesNotBelong) {
    const Ref<DisplaySlot> slot = FreeSlot(DisplayType::SHELF);
    PickUp(Deliver(Goods()));
    Face(FreeSlot(DisplayType::FRIDGE)->Owner());
    Act("Place");
    EXPECT_EQ(TakeWarning(), PRODUCT_PLACEMENT_DISPLAY_TYPE);
    Face(slot->Owner());
    // One unit ties the slot to this product, which the later refusals rely on; the rest of the
    // box goes into the bin.
    Act("Place");
    Face("Bin");
    Act("Throw");

    PickUp(Deliver(ProductFor(DisplayType::SHELF, 1)));
    Face(slot->Owner());
    for (const char* button : {"Place", "Take"}) {
        Act(button);
        EXPECT_EQ(TakeWarning(), PRODUCTS_MUSTBE_SAME) << button;
    }
    Face("Bin");
    Act("Throw");

    // A new box is full, so taking back the one unit on the shelf must fail and leave both counts
    // alone.
    PickUp(Deliver(Goods()));
    Face(slot->Owner());
    Act("Take");
    EXPECT_EQ(TakeWarning(), FULL_BOX);
    EXPECT_EQ(UnitsOf(m_ID), (Units{1, m_Full, 0}));
}

TEST_P(BoxHandling, NeverOverfillsASlotOrMixesBoxSizes) {
    const Ref<DisplaySlot> slot = FreeSlot(DisplayType::SHELF);
    std::optional<InteractionWarningType> refusal;
    // Goes on until the slot refuses; the limit of four keeps the test from running on if it never
    // does.
    for (int boxes = 0; boxes < 4 && !refusal; ++boxes) {
        PickUp(Deliver(Goods()));
        Face(slot->Owner());
        Act("Place", 1 + 0.2f * float(m_Full));
        refusal = TakeWarning();
        Face("Bin");
        Act("Throw");
    }
    EXPECT_EQ(refusal, FULL_DISPLAY);
    EXPECT_EQ(slot->ProductCount(), Goods().GridLayoutInStorage.productCount);

    int other = 1;
    // Looks for a product whose box has another size, and relies on there being one.
    while (ProductFor(DisplayType::SHELF, other).GridLayoutInBox.boxSize == Goods().GridLayoutInBox.boxSize)
        ++other;
    PickUp(Deliver(ProductFor(DisplayType::SHELF, other)));
    Face(FreeSlot(DisplayType::SHELF)->Owner());
    // The box is emptied first, so that its size is the one thing left to refuse it for.
    Hands(Tool()).HoldUntil("Place", [] { return !HeldBox()->HasProducts(); }, 10);
    Face(slot->Owner());
    Act("Take");
    EXPECT_EQ(TakeWarning(), BOX_DOESNT_MATCH);
    Face("Bin");
    Act("Throw");

    const Ref<RackSlot> shelf = Scenes::FindFirst<RackSlot>();
    // A box that goes onto the rack leaves the hands empty, so the loop ends with the first one
    // that stays in them.
    for (int boxes = 0; boxes < 12 && !HeldBox(); ++boxes) {
        PickUp(Deliver(Goods()));
        Face(shelf->Owner());
        Act("Use");
    }
    EXPECT_EQ(TakeWarning(), FULL_RACK);
    EXPECT_EQ(shelf->Data()->BoxCount(), IDManager::Instance()->BoxSO(shelf->CurrentBoxID())->GridLayout.boxCount);
}

TEST_P(BoxHandling, ThrowsAndSetsDown) {
    const Ref<Box> box = Deliver(Goods());
    PickUp(box);
    LookAt(Player().Position() + Vec3(10, 1.6f, -1));
    Act("Throw");
    EXPECT_FALSE(HeldBox());
    // The buttons for a held box must go away together with it.
    EXPECT_FALSE(Shows("Throw") || Shows("Drop"));
    Wait(3);
    EXPECT_GT(box->Owner().Position().x, Player().Position().x + 2);

    PickUp(box);
    const Vec3 spot = Flat(Player().Position()) + Vec3(1.5f, 0, 0);
    LookAt(spot);
    Act("Drop");
    Act("Cancel");
    // Cancel ends the placing and must not pause the game as well.
    EXPECT_EQ(Time::Scale(), 1);
    Act("Drop");
    Wait(0.3f);
    const float yaw = box->Owner().EulerAngles().y;
    Act("Rotate");
    // DeltaAngle takes care of a turn that crosses 360 degrees.
    EXPECT_NEAR(DeltaAngle(yaw, box->Owner().EulerAngles().y), 15, 0.1f);
    Act("Use");
    Wait(1);
    EXPECT_FALSE(HeldBox());
    EXPECT_LT(glm::distance(box->Owner().Position(), spot), 0.1f);
    // The preview colour used while placing must not stay on the box.
    EXPECT_EQ(box->Get<MeshRenderer>()->Material(), Material::Default());

    ExpectToSurviveRelaunch(m_ID);
    // The box is found again by type, as the old reference belongs to the scene before the
    // relaunch.
    EXPECT_LT(glm::distance(Scenes::FindFirst<Box>()->Owner().Position(), spot), 0.1f);
}

TEST_P(BoxHandling, ABoxThrownWhileOpeningStillOpensFully) {
    const Ref<Box> box = Deliver(Goods());
    Face(box->Owner());
    Act("Use");
    // Throws the box while its flaps are still moving.
    Wait(0.2f);
    Act("Throw");
    ASSERT_FALSE(HeldBox());
    Wait(1);
    const Object& flap = *box->m_Animation->m_Flaps.back().hinge;
    const Quat reached = flap.LocalRotation();
    // Sets the fully open pose; if the flap does not move, the animation had already got there by
    // itself.
    box->m_Animation->Sample(true);
    EXPECT_EQ(flap.LocalRotation(), reached);
}

TEST_P(BoxHandling, CannotPutABoxIntoOrThroughAWall) {
    const Ref<Box> box = Deliver(Goods());
    PickUp(box);
    Walker(Tool()).WalkTo({-3.9f, 0, 1}); // the shop front stops this
    LookAt({-3.9f, 1.6f, 5});
    Wait(0.2f);
    // Checks the position in the save data and not the one on the screen.
    EXPECT_LT(box->Data()->Transform.Position.z, 0) << "a save would leave it on the far side";

    Act("Drop");
    Wait(0.3f);
    // Red marks a place that is refused, and Use must then leave the box in the hands.
    EXPECT_EQ(box->Get<MeshRenderer>()->Material()->color, Color(1, 0, 0, 0));
    Act("Use");
    EXPECT_EQ(HeldBox(), box);
}

TEST_P(BoxHandling, BinsAFullBoxAndGetsItBackFromThePoolLikeNew) {
    const Ref<Box> box = Deliver(Goods());
    PickUp(box);
    Face("Bin");
    Act("Throw");
    EXPECT_EQ(UnitsOf(m_ID), Units());
    EXPECT_TRUE(SaveManager::Instance()->Progression->BoxDatas->empty());

    // The pool must hand out the same object, or the checks below would say nothing about its
    // being reset.
    ASSERT_EQ(Deliver(Goods()), box);
    EXPECT_FALSE(box->IsOpen());
    EXPECT_FALSE(box->Get<RigidBody>()->IsKinematic());
    PickUp(box);
    Face(FreeSlot(DisplayType::SHELF)->Owner());
    Wait(1);
    EXPECT_EQ(UnitsOf(m_ID), (Units{0, m_Full, 0})) << "the press that binned it is over";
    ExpectToSurviveRelaunch(m_ID);
}

TEST_P(BoxHandling, RacksAndUnracks) {
    const std::string slot = Scenes::FindFirst<RackSlot>()->Owner().Path();
    PickUp(Deliver(Goods()));
    Face(slot);
    Act("Use");
    EXPECT_EQ(UnitsOf(m_ID), (Units{0, 0, m_Full}));

    PickUp(Deliver(ProductFor(DisplayType::SHELF, 1)));
    Face(slot);
    // The rack slot holds another product, so the box stays in the hands and the rack keeps its
    // own.
    Act("Use");
    EXPECT_EQ(TakeWarning(), PRODUCTS_MUSTBE_SAME);
    ExpectToSurviveRelaunch(m_ID);

    Face(Scenes::FindFirst<RackSlot>()->Owner());
    // With empty hands the same button takes the box out again, and its units move from rack to
    // box.
    Act("Use");
    ASSERT_TRUE(HeldBox());
    EXPECT_EQ(UnitsOf(m_ID), (Units{0, m_Full, 0}));
    ExpectToSurviveRelaunch(m_ID);
}

TEST_P(BoxHandling, ALostBoxComesBack) {
    const Vec3 bay = DeliveryManager::Instance()->m_DeliveryPosition->Position();
    const Ref<Box> box = Deliver(Goods());
    // Below the floor, far outside and high up: from each place the box must be back within 1 of
    // the delivery spot after six seconds.
    for (Vec3 lost : {Vec3(0, -3, 5), Vec3(200, 1, 0), Vec3(0, 9, 5)}) {
        box->Owner().SetPosition(lost);
        Wait(6);
        EXPECT_LT(glm::distance(box->Owner().Position(), bay), 1) << lost.x << " " << lost.y;
    }
}

INSTANTIATE_ON_EACH_DEVICE(BoxHandling);

} // namespace
} // namespace tb
