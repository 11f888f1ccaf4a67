/*
 * Works the player's controls through the playtest tool's commands, by touch and by mouse, and
 * checks what the game makes of them. Most tests face an object so that the interaction hub takes
 * it as its target, act on it by the name of the action, and then read the state of the hub, the
 * player or the object. Drag hides the difference between a finger and a mouse, so one expectation
 * can serve both. Tests of a plain click switch to the keyboard device first.
 */
#include "management/store/OpenCloseSignAnimation.h"
#include "management/store/StoreStatus.h"
#include "management/store/StoreStatusSign.h"
#include "platform/physics/Collider.h"
#include "presentation/lighting/StoreLightManager.h"
#include "support/ShopkeeperTest.h"
#include "world/boxes/Box.h"
#include "world/displays/Display.h"
#include "world/displays/DisplaySlot.h"
#include "world/fixtures/Mop.h"
#include "world/interaction/PlayerInteraction.h"
#include "world/player/FirstPersonController.h"
#include "world/pricing/PriceTag.h"

namespace tb {
namespace {

class Controls : public ShopkeeperTest {
protected:
    // Looked up afresh on each call, so a test that launches the game again does not keep hold of
    // the old player.
    static FirstPersonController& Player() { return *FirstPersonController::Instance(); }
    static PlayerInteraction& Hub() { return *PlayerInteraction::Instance(); }

    /// Answers the yaw and pitch gained by dragging that many pixels right and down, in that many frames.
    Vec2 Drag(int right, int down, int frames = 1) {
        const Vec2 before{Player().Owner().EulerAngles().y, Player().XRotation};
        if (IsTouch())
            Do("touch 0 down 640 360");
        for (int i = 1; i <= frames; ++i) {
            // Whole pixels only: a distance that the frames don't divide evenly loses its
            // remainder with the mouse, as 20 in 3 frames would send 18.
            const int x = right / frames, y = down / frames;
            // A finger reports where it is and a mouse how far it moved. For 60 pixels in 10
            // frames the finger goes to 646, 652 and on to 700, while the mouse sends 6 ten times.
            Do(IsTouch() ? fmt::format("touch 0 move {} {}", 640 + i * x, 360 + i * y)
                         : fmt::format("mouse {} {}", x, y));
        }
        if (IsTouch())
            Do(fmt::format("touch 0 up {} {}", 640 + right, 360 + down));
        Step();
        // The yaw wraps round at a full turn, so a plain subtraction would be wrong across it:
        // from 350 to 10 is a gain of 20. The pitch is kept in a field of its own and needs no
        // such care.
        return {DeltaAngle(before.x, Player().Owner().EulerAngles().y), Player().XRotation - before.y};
    }

    /// The view's yaw and pitch, as the playtest tool reads them.
    Vec2 View() {
        const Json found = Do("find ViewCamera");
        // The search may find other cameras too, so the player's is picked by its path.
        for (const Json& camera : found["objects"]) {
            if (camera["path"] == "Player/Head/Camera")
                return {camera["rotation"][1], camera["rotation"][0]};
        }
        throw std::runtime_error("The player has no camera");
    }
};

TEST_P(Controls, LookingFollowsTheDistanceDraggedAndTheSettings) {
    const Vec2 turn = Drag(60, 60);
    EXPECT_GT(turn.x, 1);
    EXPECT_NEAR(turn.y, turn.x, 0.01f) << "down is down";
    // The same distance spread over ten frames must turn the view equally far, so the turn may not
    // depend on the number of frames.
    EXPECT_NEAR(Drag(60, 60, 10).x, turn.x, 0.01f);

    Player().sensitivityAdjust /= 2;
    Input::Action("Look").ApplyParameterOverride("invertVector2:invertY", 0);
    const Vec2 changed = Drag(60, 60);
    EXPECT_NEAR(changed.x, turn.x / 2, 0.01f);
    // A finger that turned by 20 and 20 now gives 10 and 10. With the mouse the pitch is halved as
    // well, but also changes its sign.
    EXPECT_NEAR(changed.y, (IsTouch() ? 1 : -1) * turn.y / 2, 0.01f) << "the settings invert only the mouse";
}

// A finger turns a third of a degree for each pixel, whatever the mouse's settings, up to looking straight up.
TEST_P(Controls, AFingerTurnsByTheDistanceDragged) {
    if (!IsTouch())
        GTEST_SKIP() << "the mouse's scale is the settings'";
    const Vec2 start = View();
    Drag(30, 0);
    EXPECT_NEAR(DeltaAngle(start.x, View().x), 10, 0.01f);
    EXPECT_NEAR(DeltaAngle(start.y, View().y), 0, 0.01f);
    // At a third of a degree for each pixel this asks for 100 degrees, so the view must stop at 90
    // up, which the tool reads as 270.
    Drag(0, -300);
    EXPECT_NEAR(View().y, 270, 0.01f) << "straight up";
}

TEST_P(Controls, AFallIsLimitedAndEndsInTheWorld) {
    Object& body = Player().Owner();
    // High above the ground and 500 m to the side, so ending within 10 m of the origin means that
    // the player was brought back.
    body.SetPosition({500, 400, 0});
    Wait(6);
    const float height = body.Position().y;
    Wait(1);
    // After 6 s the speed must have levelled off at about 53 m a second.
    EXPECT_NEAR(height - body.Position().y, 53, 0.5f);
    Wait(4);
    EXPECT_LT(glm::length(body.Position()), 10);
}

TEST_P(Controls, WorksTheLightsAndTheSign) {
    Face("Light Switch");
    for (bool on : {true, false, true}) {
        Act("Use");
        EXPECT_EQ(StoreLightManager::Instance()->TurnOn(), on);
    }

    Face(Scenes::FindFirst<StoreStatusSign>()->Owner());
    EXPECT_FALSE(StoreStatus::Instance()->IsOpen()) << "turning is not pressing";
    Act("Use");
    EXPECT_TRUE(StoreStatus::Instance()->IsOpen());
    Do("press " + Scenes::FindFirst<StoreStatusSign>()->Owner().Path());
    EXPECT_FALSE(StoreStatus::Instance()->IsOpen());
    // The drag starts at the middle of the screen, where the sign is while the player faces it.
    Drag(20, 20, 2);
    EXPECT_FALSE(StoreStatus::Instance()->IsOpen()) << "the drag began on the sign";

    Wait(2);
    const auto faces = Scenes::FindFirst<OpenCloseSignAnimation>();
    EXPECT_FALSE(faces->m_OpenSign->ActiveSelf()) << "the second toggle stops the first";
    EXPECT_TRUE(faces->m_CloseSign->ActiveSelf());
    // The sign was toggled twice in quick succession, and a flip cut short must not leave the face
    // that shows at a reduced size.
    EXPECT_EQ(faces->m_CloseSign->LocalScale(), faces->m_DefaultScale);
}

TEST_P(Controls, AMopIsAimedAtButRefusesTheUse) {
    const Ray aim = Hub().AimRay();
    // Put on the line of aim 1.5 m away, so it becomes the target without the player turning.
    Object& mop = Object::Create("Mop", aim.origin + aim.direction * 1.5f);
    mop.SetLayer(Layer::Interactable);
    mop.Add<BoxCollider>(Vec3(0.3f)).SetTrigger(true);
    const Ref<Mop> target = mop.Add<Mop>();
    Step();
    ASSERT_EQ(Hub().m_CurrentInteractable, target.As<IInteractable>());
    EXPECT_FALSE(Shows("Use")) << "it offers no hint";

    Do("device keyboard");
    Do("key Mouse1");
    Step();
    EXPECT_FALSE(Hub().InInteraction());
    EXPECT_EQ(Hub().m_CurrentInteractable, target.As<IInteractable>());
    EXPECT_FALSE(Hub().Owner().Get<MopInteraction>()->Enable());
}

TEST_P(Controls, ADisplayMovesOnlyAfterAFullHoldOnIt) {
    Face(FreeSlot(DisplayType::SHELF)->Display()->Owner());
    // Neither hold is long enough, and the second must not carry on from the first. The ring has
    // to be gone once the button is let go.
    Act("Hold", 0.1f);
    Act("Hold", 0.5f);
    EXPECT_FALSE(Hub().InInteraction());
    EXPECT_FALSE(Playtest::Find("Game Screen/Aim/Hold Ring/Fill").ActiveSelf());
    Act("Hold", 1);
    EXPECT_TRUE(Hub().InInteraction());
    EXPECT_FALSE(Hub().Use());
    EXPECT_FALSE(Shows("Hold"));
}

TEST_P(Controls, ThePriceButtonBelongsToTheTagUnderTheAim) {
    const Ref<DisplaySlot> slot = FreeSlot(DisplayType::SHELF);
    const Ref<Box> box = Deliver(ProductFor(DisplayType::SHELF));
    PickUp(box);
    Face(slot->Owner());
    Act("Place");
    // The box is thrown away so that the hands are empty when the tag is tried.
    Face("Bin");
    Act("Throw");

    const Ref<Object> tag = &slot->PriceTagTransform();
    Face(*tag);
    EXPECT_TRUE(Shows("Set Price"));
    Do("aim " + slot->Display()->Owner().Path());
    EXPECT_FALSE(Shows("Set Price"));

    Do("aim " + tag->Path());
    Act("Set Price");
    EXPECT_FALSE(Player().MovementInteraction());
    Do("key Escape");
    Wait(0.5f);
    EXPECT_TRUE(Player().MovementInteraction() && Player().cameraRotation);
    EXPECT_TRUE(Shows("Set Price"));
    Do("device keyboard");
    Do("key Mouse1");
    EXPECT_FALSE(Player().MovementInteraction()) << "a plain click opens the menu too";
}

TEST_P(Controls, PausedInputDoesNothing) {
    Face(Deliver(ProductFor(DisplayType::SHELF))->Owner());
    // The box is faced before the pause, so a target is already there and only the pause can stop
    // the pickup.
    Hub().SetPause(true);
    Act("Use");
    EXPECT_FALSE(HeldBox());
}

TEST_P(Controls, EveryInteractableCanBeReached) {
    for (const Ref<IInteractable>& target : Scenes::FindAll<IInteractable>()) {
        Object& object = target.As<Component>()->Owner();
        Face(object);
        // Fails as well when another interactable stands in front and takes the aim.
        EXPECT_EQ(Hub().m_CurrentInteractable, target) << object.Path();
    }
}

TEST_P(Controls, SpaceAndQuitSave) {
    const auto saves = [&] {
        return std::ranges::distance(std::filesystem::directory_iterator(DataFolder() / "saves"));
    };
    Deliver(ProductFor(DisplayType::SHELF));
    Do("key Space");
    EXPECT_EQ(saves(), 2);
    Launch();
    EXPECT_EQ(Scenes::FindAll<Box>().size(), 1u);
    Deliver(ProductFor(DisplayType::SHELF));
    // No key was pressed since the second delivery, so its box is there only if quitting saved it.
    Relaunch();
    EXPECT_EQ(Scenes::FindAll<Box>().size(), 2u);
}

TEST_P(Controls, TheInteractionKeyIsListedInKeyboardPlayClearOfTheButtons) {
    PickUp(Deliver(ProductFor(DisplayType::SHELF)));
    const Json ui = Do("ui");
    Json legend;
    for (const Json& text : ui["texts"])
        if (text["path"] == "Game Screen/Aim/Key Legend/Text")
            legend = text;
    // By touch the legend must be missing, and on the other device it must be there.
    ASSERT_EQ(legend.is_null(), IsTouch());
    if (IsTouch())
        return;
    EXPECT_EQ(legend["text"], "<sprite name=E> interaction");

    // x, y, width and height in pixels
    const auto apart = [](const Json& a, const Json& b) {
        const auto at = [](const Json& rect, int i) { return rect[i].get<float>(); };
        // Two rectangles are apart if one ends before the other begins on either axis. Touching
        // edges count as apart: one from 0 to 10 and one starting at 10 pass.
        return at(a, 0) + at(a, 2) <= at(b, 0) || at(b, 0) + at(b, 2) <= at(a, 0) || at(a, 1) + at(a, 3) <= at(b, 1) ||
               at(b, 1) + at(b, 3) <= at(a, 1);
    };
    int buttons = 0;
    for (const Json& control : ui["controls"]) {
        if (control["path"].get<std::string>().starts_with("Game Screen/Buttons/")) {
            ++buttons;
            EXPECT_TRUE(apart(control["rect"], legend["rect"])) << control["path"];
        }
    }
    // Without a button the loop would have compared nothing.
    EXPECT_GT(buttons, 0);
}

INSTANTIATE_ON_EACH_DEVICE(Controls);

} // namespace
} // namespace tb
