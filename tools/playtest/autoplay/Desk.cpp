/*
 * Buys, pays and hires through the screens of the store's computer, with simulated input and not
 * by calls into the game's managers. Each such job goes through Open, which sits down, picks the
 * app by its window name and then the tab, and through Press, which scrolls a control into view
 * before pressing it. Goods and furniture share one cart, which is emptied before it is filled and
 * checked after paying. A row or an app that cannot be found ends the job with a PlaytestError.
 */
#include "playtest/autoplay/Desk.h"

#include "customers/staff/CashierItem.h"
#include "customers/staff/RestockerItem.h"
#include "management/computer/Apps.h"
#include "management/computer/Computer.h"
#include "management/computer/ComputerInteraction.h"
#include "management/computer/ComputerOperatingSystem.h"
#include "management/computer/Windows.h"
#include "management/expenses/BillsTab.h"
#include "management/expenses/PaymentItem.h"
#include "management/growth/SectionItems.h"
#include "management/growth/SectionTabs.h"
#include "management/licenses/LicenseItem.h"
#include "management/licenses/LicensesTab.h"
#include "management/market/FurnituresViewer.h"
#include "management/market/MarketShoppingCart.h"
#include "management/market/ProductViewer.h"
#include "management/market/SalesUIElement.h"
#include "platform/drawing/Camera.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollList.h"

namespace tb {
namespace {

constexpr float kPatience = 60;     // seconds, which covers an advertisement
constexpr float kSettleTime = 0.2f; // for a page to fill
constexpr int kMostScrolls = 60;
constexpr int kScrollFinger = 93;

// Searches inactive objects too, since a page that is not in front must be found before it can be
// opened. The result is dereferenced unchecked, so the component has to be in a loaded scene.
template <class T> T& The() { return *Scenes::FindFirst<T>(Inactive::Include); }

template <class Row, class Match> Row& FindRow(const Component& page, Match match) {
    for (const Ref<Row>& row : page.Owner().GetAllInChildren<Row>()) {
        if (match(*row))
            return *row;
    }
    throw PlaytestError(page.Owner().Path() + " does not list what was wanted");
}

} // namespace

Desk::Desk(Hands& hands) : m_Hands(hands), m_Cart(The<MarketShoppingCart>()), m_StorageTab(The<StorageTab>()) {}

// Both of these read components kept since construction, so the player need not sit at the
// computer to ask.
bool Desk::IsMarketClosed() const { return m_Cart->TooLateToOrderGoods(); }
float Desk::StorageRoomCost() const { return m_StorageTab->m_Cost; }

void Desk::SitDown() {
    if (ComputerInteraction::Instance()->Enabled())
        return;
    m_Hands.Face(The<Computer>().Owner());
    m_Hands.Act("Use");
    m_Hands.Game().Wait(1);
}

void Desk::Leave() {
    if (!ComputerInteraction::Instance()->Enabled())
        return;
    m_Hands.Act("Leave Computer");
    // Disabling the interaction is not enough: the camera may still be blending, so both must be
    // over before the caller goes on.
    const auto hasLeft = [] { return !ComputerInteraction::Instance()->Enabled() && !Camera::IsBlending(); };
    if (!m_Hands.Game().StepUntil(hasLeft, kPatience))
        throw PlaytestError("The computer cannot be left");
}

void Desk::Choose(const std::vector<ChoiceLook>& choices, const std::string& name) {
    const auto choice = std::ranges::find(choices, name, &ChoiceLook::name);
    if (choice == choices.end())
        throw PlaytestError("Nothing opens " + name);
    Press(choice->imgChoose->GetInParents<Button>()->Owner());
}

template <class Page> Page& Desk::Open() {
    SitDown();
    Page& page = The<Page>();
    const Object& object = page.Owner();
    // Icons and tabs are matched by the names that the page's own parents carry, so a new page
    // needs no table here. The app comes first and its tab second; a page outside a WindowTab
    // needs just the first press.
    Choose(The<ComputerOperatingSystem>().m_AppIcons, object.GetInParents<BaseWindow>()->WindowName);
    if (const Ref<WindowTab> tab = object.GetInParents<WindowTab>(); tab)
        Choose(object.GetInParents<TabbedApp>()->m_TabButtons, tab->TabName);
    return page;
}

void Desk::ScrollTo(Object& control) {
    const Ref<ScrollList> list = control.GetInParents<ScrollList>();
    Playtest& game = m_Hands.Game();
    // A view 400 high accepts an offset below 192. At +300 the finger starts 100 from the middle
    // on the control's side and ends 100 beyond it, a drag of 200 that should bring the offset
    // near 100, so the next pass returns. If the passes run out, nothing is thrown and Press tries
    // the control where it is.
    for (int i = 0; list && i < kMostScrolls; ++i) {
        const Rect view = list->Frame().ScreenRect().value();
        const float offset = UiRect::Of(control).ScreenRect().value().Center().y - view.Center().y;
        if (std::abs(offset) < view.Size().y / 2 - 8)
            return;
        if (m_Hands.IsTouch()) {
            const Vec2 stroke{0, std::copysign(view.Size().y / 4, offset)};
            game.Finger(kScrollFinger, InputEvent::Kind::FingerDown, view.Center() + stroke);
            game.Step(2);
            for (float along : {0.5f, 0.0f, -0.5f, -1.0f}) {
                game.Finger(kScrollFinger, InputEvent::Kind::FingerMove, view.Center() + stroke * along);
                game.Step();
            }
            game.Wait(0.3f); // at rest, so that the list does not fly on
            game.Finger(kScrollFinger, InputEvent::Kind::FingerUp, view.Center() - stroke);
        } else {
            game.MoveMouseTo(view.Center());
            game.Scroll(offset > 0 ? -2 : 2);
        }
        game.Wait(0.4f);
    }
}

void Desk::Press(Object& control) {
    ScrollTo(control);
    m_Hands.Press(control);
    m_Hands.Game().Wait(kSettleTime);
}

void Desk::AddToCart(const Component& catalogue, int id) {
    const auto wanted = [id](const SalesUIElement& item) { return item.ProductID() == id; };
    Press(*FindRow<SalesUIElement>(catalogue, wanted).Owner().Find("Bottom/Add"));
}

void Desk::OpenCart() {
    if (!m_Cart->m_CartWindow->ActiveInHierarchy())
        Press(*m_Cart->m_CartWindow->GetInParents<BaseWindow>()->Owner().Find("Title Bar/Tools/Cart"));
}

// An order may have been left in it when the market closed.
template <class Page> Page& Desk::OpenWithEmptyCart() {
    Page& catalogue = Open<Page>();
    if (m_Cart->ItemCountInCart() == 0)
        return catalogue;
    OpenCart();
    Press(*m_Cart->m_CartWindow->Find("Lines/Header/Clear"));
    return Open<Page>();
}

void Desk::PayForCart() {
    OpenCart();
    Press(m_Cart->m_PurchaseButton->Owner());
    // Units still in the cart are the sign of a refusal, as an accepted order empties it.
    if (m_Cart->ItemCountInCart() > 0)
        throw PlaytestError("The order was not taken");
}

void Desk::Order(const std::vector<int>& productIDs) {
    const ProductViewer& catalogue = OpenWithEmptyCart<ProductViewer>();
    for (int id : productIDs) {
        // A negative excess means that room is left. Once the cart is full, the remaining ids are
        // passed over without an error, so callers should put the most needed first.
        if (m_Cart->ExcessItemsCount() < 0)
            AddToCart(catalogue, id);
    }
    PayForCart();
}

void Desk::OrderFurniture(int furnitureID) {
    AddToCart(OpenWithEmptyCart<FurnituresViewer>(), furnitureID);
    PayForCart();
}

void Desk::PayBills() {
    for (const Ref<PaymentItem>& bill : Open<BillsTab>().Owner().GetAllInChildren<PaymentItem>()) {
        // Asked anew before each press, because paying one bill can leave too little money for the
        // next.
        if (bill->m_PayButton->Interactable())
            Press(bill->m_PayButton->Owner());
    }
}

void Desk::BuyLicence(int id) {
    const auto wanted = [id](const LicenseItem& item) { return item.LicenseID() == id; };
    Press(FindRow<LicenseItem>(Open<LicensesTab>(), wanted).m_PurchaseButton->Owner());
}

template <class Page> void Desk::BuyArea(int id) {
    const auto wanted = [id](const SectionItem& item) { return item.ID() == id; };
    Press(FindRow<SectionItem>(Open<Page>(), wanted).m_PurchaseButton->Owner());
}

void Desk::BuySection(int id) { BuyArea<GrowthTab>(id); }
void Desk::BuyStorageSection(int id) { BuyArea<StorageTab>(id); }
void Desk::BuyStorageRoom() { Press(Open<StorageTab>().m_PurchaseButton->Owner()); }

template <class Card> void Desk::Hire() {
    Open<Card>();
    // The first card not yet hired is taken; when there is none, nothing is pressed and no error
    // is raised.
    for (const Ref<Card>& card : Scenes::FindAll<Card>()) {
        if (!card->Hired())
            return Press(card->m_HireButton->Owner());
    }
}

void Desk::HireCashier() { Hire<CashierItem>(); }
void Desk::HireRestocker() { Hire<RestockerItem>(); }

} // namespace tb
