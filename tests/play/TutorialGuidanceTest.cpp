/*
 * Plays the tutorial from the welcome card to its completion, once on each device, and lets the
 * shown cards set the pace. Read is the hub: it blocks until the expected card shows, then hands
 * back the pointer's target, which Use, Press and the clerk act on. StockAndPrice, Sell and Order
 * are stretches of a single run, so they have to be called in that order, each picking up at the
 * card the one before it led to.
 */
#include "customers/checkout/Checkout.h"
#include "platform/core/Time.h"
#include "platform/localization/LocalizedText.h"
#include "platform/scene/Scenes.h"
#include "playtest/CounterClerk.h"
#include "playtest/Hands.h"
#include "presentation/onboarding/OnboardingManager.h"
#include "presentation/onboarding/TutorialHint.h"
#include "presentation/onboarding/TutorialPointer.h"
#include "support/PlayTest.h"
#include "world/displays/DisplaySlot.h"

namespace tb {
namespace {

/// A newcomer who knows only what the cards say and goes where the pointer points.
class TutorialGuidance : public DevicePlayTest {
protected:
    static std::vector<Ref<TutorialHint>> Showing() {
        auto hints = Scenes::Find("Tutorial")->GetAllInChildren<TutorialHint>();
        std::erase_if(hints, [](const auto& hint) { return !hint->m_Card->ActiveSelf(); });
        return hints;
    }

    // Joins the keys with no separator, so two cards at once give a string that equals neither
    // key, and no card gives an empty one. Read relies on this to notice a leftover card.
    static std::string Advice() {
        std::string keys;
        for (const auto& hint : Showing())
            keys += hint->m_Advice->Entry().TableEntry;
        return keys;
    }

    /// Waits until that card, and no other, shows in this device's words. Answers what it points at.
    Ref<Object> Read(const std::string& cue, float patience = 2) {
        // The cue "pickUp" becomes "pickUp.touch" on a touch device and "pickUp.keys" elsewhere.
        const std::string wanted = cue + (IsTouch() ? ".touch" : ".keys");
        for (float waited = 0; Advice() != wanted; waited += 0.1f) {
            // Throwing ends the run at the card that went wrong, instead of letting later actions
            // work on the wrong target.
            if (waited > patience)
                throw std::runtime_error("Expected the card " + wanted + ", but saw \"" + Advice() + "\"");
            Wait(0.1f);
        }
        // Advice has just equalled a non-empty key, so the list holds at least one hint here.
        return Showing().front()->m_Pointer->Target();
    }

    void Use(Object& thing, std::string_view button = "Use") {
        Hands(Tool()).Face(thing);
        Hands(Tool()).Act(button);
    }
    void Press(Object& thing) { Hands(Tool()).Press(thing); }

    void StockAndPrice() {
        Use(*Read("pickUp"));
        Object& slot = *Read("findShelf");
        Hands(Tool()).Face(slot);
        Read("place");
        Hands(Tool()).Act("Place");
        // The same card is expected again: the step has to outlast a single placed product.
        Read("place");
        Hands(Tool()).Act("Place", 5);
        Use(*Read("throwAway"), "Throw");

        // Taken from the slot that findShelf pointed at, so the check below proves that findTag
        // points at the tag of that same slot.
        Object& tag = slot.Get<DisplaySlot>()->PriceTagTransform();
        EXPECT_LT(glm::distance(Read("findTag")->Position(), tag.Position()), 0.1f);
        Hands(Tool()).Face(tag);
        Press(*Read("setPrice"));
        Read("choosePrice");
        Do("press Price Menu/Menu/Card/Control/More");
        Do("press Price Menu/Menu/Card/Done");
    }

    void Sell() {
        Read("wait");
        const Ref<Checkout> counter = Read("stepUp", 180)->Get<Checkout>();
        CounterClerk clerk(Tool(), counter);
        clerk.StepUp();
        // Two customers in turn: the first pays in cash and gets change, the second pays by card.
        for (const auto& [take, finish] : {std::pair{"takeCash", "giveChange"}, {"takeCard", "chargeCard"}}) {
            Read("scan", 180);
            clerk.ScanAll();
            Read(take);
            clerk.TakePayment();
            Read(finish);
            clerk.Serve();
        }
        Press(*Read("leaveCounter"));
    }

    void Order() {
        const std::string market = "press Computer Screen/Desktop/Windows/Market/";
        Use(*Read("useComputer"));
        Wait(1);
        Read("fillCart");
        // Closing the window too early has to bring the player back to openMarket, whose target
        // reopens it and leads to fillCart again.
        Do(market + "Title Bar/Close");
        Press(*Read("openMarket"));
        Read("fillCart");
        Wait(0.5f);
        Do(market + "Body/Products/List/Content/Product[0]/Bottom/Add");
        Do(market + "Title Bar/Tools/Cart");
        Wait(0.5f);
        Read("placeOrder");
        Do(market + "Body/Cart/Summary/Purchase");
    }
};

INSTANTIATE_ON_EACH_DEVICE(TutorialGuidance);

TEST_P(TutorialGuidance, TheCardsAndPointersLeadThroughEveryStep) {
    Launch();
    Wait(2);
    // The welcome card holds time still, and no hint shows until it is continued.
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(Advice(), "");
    Do("press Tutorial/Welcome/Card/Continue");
    Read("walk");
    Do("goto Computer");

    StockAndPrice();
    Object& sign = *Read("openStore");
    Hands(Tool()).Face(sign);
    Press(sign);
    Step(2);
    EXPECT_EQ(Scenes::Find("Game Screen/Buttons/Use/Label")->Get<LocalizedText>()->Entry().TableEntry, "_closeStore");
    Sell();
    Order();

    Wait(1);
    EXPECT_TRUE(OnboardingManager::Instance()->Completed());
    EXPECT_EQ(Advice(), "");
}

} // namespace
} // namespace tb
