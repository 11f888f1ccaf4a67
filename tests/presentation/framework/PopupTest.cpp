/*
 * Tests the popup boxes, waiting overlays and shop against a launched game with a stocked save.
 * BoxController keeps the open boxes on a stack: a back press goes to the top one, or runs the
 * saved reopen actions when none is open. A Setup call yields the one shared instance of its box,
 * so tests call it again to reach a box that is already open. Closing takes time, hence the Settle
 * calls between a press and the checks. Purchases and rewards are checked both in UseProfile and
 * in the reported claims.
 */
#include "foundation/framework/SimplePool.h"
#include "foundation/framework/UseProfile.h"
#include "foundation/messaging/EventDispatcher.h"
#include "foundation/startup/GameController.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "presentation/effects/MoneyEffectController.h"
#include "presentation/framework/BoxController.h"
#include "presentation/framework/ConfirmBox.h"
#include "presentation/framework/WaitingBox.h"
#include "services/framework/GiftDatabase.h"
#include "services/framework/IapController.h"
#include "services/framework/InappBox.h"
#include "services/framework/PopupRewardBase.h"
#include "services/framework/RewardElement.h"
#include "support/WithServices.h"

namespace tb {

namespace {

using namespace std::chrono_literals;

class PopupTest : public WithServices<PlayTest> {
protected:
    // Kept apart from Start so that a test can change the settings and then call Start again to
    // launch with them.
    void SetUp() override { Start(); }

    void Start() {
        // Has to be chosen before Launch; without a picture folder the output option stays as it
        // was.
        if (m_Pictures)
            m_Options.output = GameOptions::Output::Offscreen;
        WriteSave(Fixture("stocked_store.json"));
        Launch();
        // The controller is created anew on every Start, and the reference is replaced with it,
        // because the one from an earlier launch is no use to the new game.
        m_Boxes = Object::Create("Popups").Add<BoxController>();
        m_Boxes->isLoadingShow = false;
    }

    // Gives opening and closing animations time to end. The picture name matters only when a
    // folder is set; otherwise this is a plain wait.
    void Settle(const std::string& picture = {}, float seconds = 0.6f) {
        Wait(seconds);
        if (m_Pictures && !picture.empty())
            Do(fmt::format("shot {}/{}.png", m_Pictures, picture));
    }

    // Presses a button inside the shop, so the shop has to be open and in front.
    void Buy(const std::string& pack) { Do("press ShopBox/Modal/Card/Packs/Content/" + pack + "/Buy"); }

    /// "kind method value" for each claim that was reported since the last call.
    Names TakeClaims() {
        Names claims;
        for (const Json& event : TakeEvents()) {
            // Other events carry no type_source and are passed over. A claim reads like "Coin Sink
            // 30".
            if (const Json& values = event["parameters"]; values.contains("type_source"))
                claims.push_back(fmt::format("{} {} {}", values.value("type_source", ""), values.value("method", ""),
                                             values.value("value", "")));
        }
        return claims;
    }

    // Measured from the popup layer, so the expected numbers depend only on the position in the
    // stack.
    static int OrderOf(const BaseBox& box) { return box.popupCanvas->SortingOrder() - BoxController::kPopupLayer; }

    const char* m_Pictures = std::getenv("TILLBROOK_PICTURES"); // a folder, to look at the popups
    Ref<BoxController> m_Boxes;
};

TEST_F(PopupTest, PopupsStackSortAndCloseEvenInAPause) {
    // Nothing below may rely on game time: the popups have to open, animate and close at scale 0.
    Time::SetScale(0);
    int claims = 0, agreed = 0;
    InappBox::Setup()->Show();
    PopupRewardBase::Setup()->Show({{GiftType::Coin, 5}}, [&] { ++claims; });
    const Ref<ConfirmBox> question = ConfirmBox::Setup();
    question->AddMessageYesNo("Leave?", "The reward is still waiting.", [&] { ++agreed; }, {});
    Settle("stack");
    // Boxes sort in the order they were opened, 40 apart, which leaves room between two of them.
    EXPECT_EQ((std::array{OrderOf(*InappBox::Setup()), OrderOf(*PopupRewardBase::Setup()), OrderOf(*question)}),
              (std::array{20, 60, 100}));
    // The question covers the reward, so a press on Claim must not get through to it.
    EXPECT_FALSE(Try("press PopupRewardBase/Modal/Card/Claim")["ok"]);

    Do("press ConfirmBox/Modal/Card/Buttons/Yes");
    Settle();
    // A back press on the reward counts as claiming it: the Claim button is never pressed
    // successfully, yet claims ends at 1.
    m_Boxes->ProcessBackBtn();
    Settle();
    Do("press ShopBox/Modal/Card/Header/Close");
    EXPECT_EQ(agreed, 1);
    EXPECT_EQ(claims, 1);
    EXPECT_TRUE(m_Boxes->IsEmptyStackBox());
}

TEST_F(PopupTest, ABoxReopenedWhileClosingStaysAndADestroyedOneLeavesTheStack) {
    const Ref<ConfirmBox> box = ConfirmBox::Setup();
    box->Close();
    // Short enough to catch the box in the middle of its closing animation. Opening it again must
    // cancel that close, or the box would vanish or stay shrunk.
    Wait(0.2f);
    ConfirmBox::Setup();
    Settle();
    EXPECT_EQ(box->mainPanel->LocalScale(), Vec3(1));
    EXPECT_TRUE(box->IsRunning() && m_Boxes->IsShowingPopup());

    int closes = 0;
    box->OnCloseBox = [&] { ++closes; };
    // Destroying a box must still run its close action once and take its entry off the stack, or
    // back presses would go to a dead box. The next Setup then builds a new one.
    box->DestroyBox();
    Step();
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(m_Boxes->IsEmptyStackBox());
    EXPECT_TRUE(ConfirmBox::Setup());
}

TEST_F(PopupTest, TheWaitingOverlayCountsItsShowsAndTimesOut) {
    const Ref<WaitingBox> overlay = WaitingBox::Setup();
    overlay->HideQueue(); // one too many
    overlay->ShowQueue();
    // Two shows need two hides. Had the surplus hide above taken the count to -1, it would stand
    // at 1 here and the next hide would close the overlay too early.
    overlay->ShowQueue();
    overlay->HideQueue();
    EXPECT_TRUE(overlay->IsRunning() && m_Boxes->isLockEscape);
    overlay->HideQueue();
    EXPECT_FALSE(overlay->IsRunning() || m_Boxes->isLockEscape);

    overlay->ShowWaiting(true, "Connecting", true, false);
    // The action replaces the endless overlay with one that lasts three seconds.
    overlay->SetCancelButton([&] { overlay->ShowWaiting(3.0f); });
    Settle("waiting");
    Do("press WaitingBox/Main/Card/Cancel");
    // The timeout has to run in real time, or a paused game would stay behind the overlay for
    // good.
    Time::SetScale(0);
    Wait(3.1f);
    EXPECT_FALSE(overlay->IsRunning());
}

TEST_F(PopupTest, TheSmallOverlayShowsOnceForItsQueueAndTimesOutByItself) {
    const Ref<WaitingSmallBox> overlay = WaitingSmallBox::Setup();
    overlay->ShowQueue();
    WaitingSmallBox::UpdateTextStatus("Still working");
    // A second show only raises the count and must leave the status text alone.
    overlay->ShowQueue();
    EXPECT_EQ(overlay->msgText->Value(), "Still working");
    overlay->HideQueue();
    EXPECT_TRUE(overlay->IsRunning() && m_Boxes->isLockEscape);
    overlay->HideQueue();
    EXPECT_FALSE(overlay->IsRunning() || m_Boxes->isLockEscape);

    overlay->ShowWaiting(true, "Saving", false);
    Time::SetScale(0);
    // No duration was given, so the overlay's own limit applies. It lies between 39.5 and 40.5
    // seconds and runs on while game time is stopped.
    Wait(39.5f);
    EXPECT_TRUE(overlay->IsRunning());
    Wait(1);
    EXPECT_FALSE(overlay->IsRunning() || m_Boxes->isLockEscape);
}

TEST_F(PopupTest, SavedBoxesKeepTheirFirstActionAndReopenOnABackPressWithNothingOpen) {
    std::string opened;
    const Ref<ConfirmBox> box = ConfirmBox::Setup();
    box->InitBoxSave(true, [&] { opened += "confirm "; });
    box->SaveBox();
    // A box that is already saved keeps its first action, so "again" never turns up in the result.
    box->InitBoxSave(true, [&] { opened += "again "; });
    box->SaveBox();
    m_Boxes->AddBoxSave("Other", [&] { opened += "other "; });

    m_Boxes->ProcessBackBtn(); // closes the box
    Settle();
    // With the stack empty, each back press runs all saved actions in the order they were added.
    // Two presses therefore give "confirm other " twice.
    m_Boxes->ProcessBackBtn();
    m_Boxes->ProcessBackBtn();
    EXPECT_EQ(opened, "confirm other confirm other ");
    box->RemoveSaveBox();
    m_Boxes->ProcessBackBtn();
    EXPECT_EQ(opened, "confirm other confirm other other ");
}

TEST_F(PopupTest, AnUnstackedBoxStaysOffTheStackAndMayTellTheBusOfItsClose) {
    const Ref<ConfirmBox> box = ConfirmBox::Setup();
    box->Close();
    Settle();
    // The first flag keeps the box out of reach of back presses; the second makes its close post
    // CLOSE_POPUP.
    box->isNotStack = box->isPostEventPopupClose = true;
    int posted = 0;
    EventDispatcher::Instance()->RegisterListener(EventID::CLOSE_POPUP,
                                                  MakeEventCallback([&](const std::any&) { ++posted; }));
    InappBox::Setup()->Show();
    box->Show();
    Settle();
    m_Boxes->ProcessBackBtn(); // the shop is the top of the stack
    Settle();
    EXPECT_TRUE(box->IsRunning());
    EXPECT_FALSE(InappBox::Setup()->IsRunning());

    InappBox::Setup()->Show();
    box->Close();
    Settle();
    // The shop was closed as well, but without the flag, so just the one post is counted.
    EXPECT_EQ(posted, 1);
    EXPECT_FALSE(box->IsRunning());
    // The unstacked box must not take the shop's entry along when it closes, nor shift its
    // sorting.
    EXPECT_EQ(OrderOf(*InappBox::Setup()), 20);
    EXPECT_FALSE(m_Boxes->IsEmptyStackBox());
}

TEST_F(PopupTest, ALoginThatTakesTooLongSwapsTheOverlayForAMessage) {
    const Ref<WaitingBox> overlay = WaitingBox::Setup();
    overlay->ShowWaiting(false, "Connecting", false, false);
    // The routine gives up after about five seconds: the overlay is still there at 4.8 s and gone
    // at 5.2 s.
    m_Boxes->StartRoutine(NetHelper::TimeOutLogin());
    Wait(4.8f);
    EXPECT_TRUE(overlay->IsRunning());
    Wait(0.4f);
    EXPECT_FALSE(overlay->IsRunning());
    const Ref<ConfirmBox> box = ConfirmBox::Setup();
    EXPECT_EQ(box->messegerText->Value(), "Can't Connect to Server. Please connect try again");
    Do("press ConfirmBox/Modal/Card/Buttons/Yes");
    Settle();
    EXPECT_TRUE(m_Boxes->IsEmptyStackBox());
}

TEST_F(PopupTest, AMissingTemplateIsLoggedAndNothingIsDelivered) {
    bool delivered = false;
    m_Boxes->GetBoxAsync<ConfirmBox>({}, {}, [&](Ref<ConfirmBox>) { delivered = true; }, "UI/Nothing");
    Step(2);
    EXPECT_TRUE(Logged("There is no template at UI/Nothing"));
    // A failed load must also release the escape lock, or back presses would stay blocked.
    EXPECT_FALSE(delivered || m_Boxes->isLockEscape);
}

TEST_F(PopupTest, AClaimGrantsByKindAndReportsWhichWayItWent) {
    const DateTime now = DateTime::Now();
    GiftDatabase::Claim(GiftType::Coin, -30, Reason::none);
    // Zero is reported as a Sink, since only amounts above zero count as a Source.
    GiftDatabase::Claim(GiftType::Coin, 0, Reason::daily_login);
    GiftDatabase::Claim(GiftType::X2WeeklyChallgeneItem, 600, Reason::weekly_challenge); // always a duration
    GiftDatabase::Claim(GiftType::IceItem, 3600, Reason::none);
    GiftDatabase::Claim(GiftType::StarCampain, 4, Reason::none); // reported, not kept
    Step();
    // The save starts with 50 coins, and the negative claim takes 30 of them.
    EXPECT_EQ(UseProfile::Coin(), 50 - 30);
    // The 600 is read as seconds, so the effect ends ten minutes from now.
    EXPECT_EQ(UseProfile::GetTimeEndUnlimitedItem(GiftType::X2WeeklyChallgeneItem), now + 10min);
    // With this reason the 3600 is a plain number of items, added to the 2 already owned, and not
    // an hour of use.
    EXPECT_EQ(UseProfile::GetNumItem(GiftType::IceItem), 2 + 3600);
    EXPECT_EQ(TakeClaims(), (Names{"Coin Sink 30", "Coin Sink 0", "X2WeeklyChallgeneItem Source 600",
                                   "IceItem Source 3600", "StarCampain Source 4"}));
}

TEST_F(PopupTest, APackIsBoughtWithCoinsAndGrantedOnce) {
    InappBox::Setup()->Show();
    Settle("shop");
    // The pack costs all 50 coins, which the first claim in the list below reports.
    Buy("ProBundle");
    Settle("reward");
    Do("press RewardIAPBox/Modal/Card/Claim");
    Settle();
    EXPECT_EQ(UseProfile::Coin(), 0);
    EXPECT_TRUE(UseProfile::IsUnlimitedHealth());

    // No coins are left, so neither this purchase nor the next may grant anything or open the
    // reward box.
    Buy("ProBundle");
    GameController::Instance()->iapController->BuyProductNotInapp(TypePackIAP::WeeklySale);
    EXPECT_FALSE(RewardIAPBox::Setup2(false)->IsRunning());
    EXPECT_EQ(UseProfile::GetNumItem(GiftType::MangetItem), 2 + 3);
    // The payment is reported before the goods, and each item appears once despite the later
    // attempts.
    EXPECT_EQ(TakeClaims(), (Names{"Coin Sink 50", "MangetItem Source 3", "IceItem Source 2", "Health Source 3600"}));
}

TEST_F(PopupTest, APackIsBoughtWithAVideoThatIsWatchedToItsEndAndGrantedOnce) {
    InappBox::Setup()->Show();
    Settle();
    Buy("CoinShopPack_1");
    Wait(1);
    // Leaving the video after one second must earn nothing: the coins stay at 50.
    Do("press Ad/Cover/Close");
    Wait(3);
    EXPECT_EQ(UseProfile::Coin(), 50);

    Buy("CoinShopPack_1");
    // Long enough for the video to reach its end and offer Collect.
    Wait(5.3f);
    Do("press Ad/Cover/Collect");
    Settle("video-reward");
    Do("press RewardIAPBox/Modal/Card/Claim");
    Wait(3);
    EXPECT_EQ(UseProfile::Coin(), 50 + 25);
    // A single claim for both videos shows that the abandoned one was not reported either.
    EXPECT_EQ(TakeClaims(), Names{"Coin Source 25"});
    EXPECT_FALSE(RewardIAPBox::Setup2(false)->IsRunning());
}

TEST_F(PopupTest, WithoutAVideoTheShopSaysSoInFrontOfItself) {
    // The settings have to be in place before the launch, hence the second Start. An empty list
    // leaves no video to show.
    UseSettingsText(R"({"fills": []})");
    Start();
    InappBox::Setup()->Show();
    Settle();
    Buy("CoinShopPack_1");
    Settle("no-video", 0.3f);
    const Ref<MoneyEffect> notice = Scenes::FindFirst<MoneyEffect>();
    ASSERT_TRUE(notice);
    // The notice must sort above the shop, or it would be hidden behind the very box that caused
    // it.
    EXPECT_GT(notice->Owner().GetInParents<Canvas>()->SortingOrder(), InappBox::Setup()->popupCanvas->SortingOrder());
    EXPECT_EQ(UseProfile::Coin(), 50);
}

TEST_F(PopupTest, TheBannerIsAwayWhileTheShopIsOpen) {
    UseSettingsText(R"({"fills": ["banner"]})");
    Start();
    const auto showsBanner = [] { return bool(Scenes::Find("Banner")); };
    // The banner may take a while to arrive after the launch, so this waits for it instead of
    // looking once.
    ASSERT_TRUE(Reaches(showsBanner));
    InappBox::Setup()->Show();
    Settle();
    EXPECT_FALSE(showsBanner());
    Do("press ShopBox/Modal/Card/Header/Close");
    Settle();
    EXPECT_TRUE(showsBanner());

    InappBox::Setup()->Show();
    // Loading a scene takes the shop away without a press on Close, and the banner must come back
    // all the same.
    Scenes::Load(1);
    Settle();
    EXPECT_TRUE(showsBanner());
    InappBox::Setup()->Show(); // the game must be able to end with the shop open
}

TEST_F(PopupTest, ARewardMayOpenTheNextAndItsAnimationsReturnToTheirPool) {
    const Template spin("Spin", [](Object&) {});
    const Ref<PopupRewardBase> popup = PopupRewardBase::Setup();
    int claims = 0;
    std::vector<GiftRewardShow> rows(10, {GiftType::IceItem, 2});
    rows.back().rewardAnim = spin;
    // Claiming shows the same popup again from inside its own claim action, so the popup must be
    // ready for new rewards by the time it runs that action.
    popup->Show(rows, [&] { popup->Show({{GiftType::Coin, 5, {}, spin}}, [&] { ++claims; }); });
    Settle("many");
    m_Boxes->ProcessBackBtn();
    Wait(1.2f);
    // The animation of the first reward went back to the pool and was taken out again for the
    // second, so none is idle. After the last claim there is one and not two, which proves the
    // reuse.
    EXPECT_EQ(SimplePool::GetStackCount(spin), 0);
    Do("press PopupRewardBase/Modal/Card/Claim");
    Settle();
    EXPECT_EQ(claims, 1);
    EXPECT_EQ(SimplePool::GetStackCount(spin), 1);
    EXPECT_TRUE(m_Boxes->IsEmptyStackBox());
}

TEST_F(PopupTest, ACellCountsToANewValueOnGameTime) {
    PopupRewardBase::Setup()->Show({{GiftType::Coin, 5}}, {});
    Settle();
    const Ref<RewardElement> cell = Scenes::FindFirst<RewardElement>();
    ASSERT_TRUE(cell);
    const auto shown = [&] { return cell->valueTxt->Value(); };
    Time::SetScale(0);
    cell->XValueElement(20, false);
    // The effect object appears at once, but the number must not move while game time is stopped.
    Wait(1);
    EXPECT_TRUE(cell->fxXValueObj->ActiveSelf());
    EXPECT_EQ(shown(), "5");
    Time::SetScale(1);
    // After 0.4 s the number is somewhere between 5 and 20; by 0.9 s it has arrived.
    Wait(0.4f);
    EXPECT_GT(std::stoi(shown()), 5);
    EXPECT_LT(std::stoi(shown()), 20);
    Wait(0.5f);
    EXPECT_EQ(shown(), "20");
    EXPECT_EQ(cell->currentValue, 5); // the count-up only shows the new value

    // With true the value is shown as a time: 120 seconds read "2m".
    cell->XValueElement(120, true);
    Wait(1);
    EXPECT_EQ(shown(), "2m");
    // Zero leaves the text blank instead of showing "0".
    cell->XValueElement(0, false);
    EXPECT_EQ(shown(), "");
}

TEST_F(PopupTest, AClosingBoxGivesUpItsOwnEntryAndNoOther) {
    InappBox::Setup()->Show();
    const Ref<ConfirmBox> box = ConfirmBox::Setup();
    box->CloseTemp();
    // The box has already given up its entry. Further closes must not pop the shop beneath it, or
    // the back press below would find nothing to close.
    box->Close();
    box->Close();
    Settle();
    m_Boxes->ProcessBackBtn();
    Settle();
    EXPECT_FALSE(InappBox::Setup()->IsRunning());
    EXPECT_TRUE(m_Boxes->IsEmptyStackBox());
}

TEST_F(PopupTest, WithoutAControllerABoxIsReportedButCanStillBeAnswered) {
    // Destroyed immediately, so that the Setup on the next line already finds no controller.
    m_Boxes->Owner().DestroyNow();
    const Ref<ConfirmBox> box = ConfirmBox::Setup();
    box->AddMessageYes("Note", "Nothing stacks this box.", {});
    Settle();
    // Without a stack the button still has to close the box, or the player would be stuck behind
    // it.
    Do("press ConfirmBox/Modal/Card/Buttons/Yes");
    Settle();
    EXPECT_TRUE(Logged("The scene has no BoxController"));
    EXPECT_FALSE(box->IsRunning());
}

} // namespace

} // namespace tb
