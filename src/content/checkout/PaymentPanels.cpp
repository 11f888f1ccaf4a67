/*
 * Builds the two panels at which the player settles a payment, one for counting out change and one
 * for typing a card amount, on a shared screen. AddPanel makes the common frame and logic
 * component; each builder then fills in its own controls, and BuildPaymentPanels stores the
 * results in the current GameScene. That scene and its LeaveCheckOutBtn must exist beforehand.
 */
#include "content/checkout/PaymentPanels.h"

#include "content/checkout/Currency.h"
#include "content/checkout/Keypad.h"
#include "customers/payment/MoneyCheckOutPanel.h"
#include "customers/payment/VisaPanel.h"
#include "world/screen/GameScene.h"

namespace tb {
namespace {

constexpr const char* kTable = "Checkout";

// The logic component sits on the screen, not on the card it controls, so hiding the card leaves
// the component active. Both cards take the same corner and start hidden.
template <class Panel> Panel& AddPanel(Object& screen, const char* name, float width) {
    Panel& logic = screen.Add<Panel>();
    logic.panel =
        Kit::Card(screen, name).At(Anchor::kBottomRight, {-14, -14}).Width(width).Column(6, {12, 12}).Hidden();
    logic.leaveBtnCheckOut = Veltro::GameScene::Current().LeaveCheckOutBtn->Owner();
    return logic;
}

MoneyCheckOutPanel& AddCashPanel(Object& screen) {
    MoneyCheckOutPanel& cash = AddPanel<MoneyCheckOutPanel>(screen, "Cash", 388);
    Object& card = *cash.panel;
    const auto header = Kit::Row(card, "Header", 8).Height(34);
    Kit::Icon(header, "Icon", "payments", 26, Theme::kPrimary);
    Kit::Label(header, "Title", {kTable, "countChange"}, Theme::kStrong.OneLine()).Grow();

    // Five columns put the notes in the first row and the coins in the second. Five cells of 68,
    // four gaps of 6 and 12 of padding at either side make up the panel's width of 388.
    const auto pieces = Kit::Grid(card, "Pieces", {68, 62}, 6, 5);
    for (std::size_t index = 0; index < Currency::Denominations().size(); ++index) {
        const Currency::Denomination& piece = Currency::Denominations()[index];
        const Color color = piece.IsCoin() ? Theme::kWell : piece.color.Lighter(0.6f);
        const auto button = Kit::BareButton(pieces, piece.label, color, 10);
        if (piece.IsCoin()) {
            Kit::Picture(button, "Coin", Currency::Picture(index), {54, 54}).At(Anchor::kCenter);
        } else {
            button.Get<Image>()->SetBorder({3, piece.color});
            Kit::Label(button, "Label", piece.label,
                       Theme::kHeading.Sized(24).Colored(piece.color.Darker(0.5f)).Centered());
        }
        // Added in table order, so an entry's position here equals its index among the
        // denominations.
        cash.moneysUI.emplace_back(button.Add<MoneyCheckoutObj>());
    }

    const auto actions = Kit::Row(card, "Actions", 6);
    cash.resetBtn = Kit::SecondaryButton(actions, "Reset", {kTable, "reset"}, "undo").Grow();
    cash.okBtn = Kit::ColoredButton(actions, "OK", Theme::kGain, {kTable, "giveChange"}, "check").Grow();
    return cash;
}

VisaPanel& AddCardPanel(Object& screen) {
    VisaPanel& visa = AddPanel<VisaPanel>(screen, "Card", 306);
    const auto display = Kit::Panel(*visa.panel, "Display", Palette::kInk).Height(50).Row(8, {14, 0});
    Kit::Icon(display, "Icon", "credit_card", 28, Palette::kMint);
    const TextStyle digits = Theme::kTitle.Colored(kWhite).Aligned(Anchor::kRight).OneLine();
    visa.m_InputText = Kit::Label(display, "Amount", "00.00", digits).Grow();
    // The empty reference leaves these keys without a terminal of their own. Three keys of 90, two
    // gaps of 6 and 24 of padding fill the width of 306.
    AddKeypad(*visa.panel, {}, {90, Theme::kTouchTarget});
    return visa;
}

} // namespace

void BuildPaymentPanels() {
    const auto screen = Kit::Screen("Payment", SortingOrder::kPanels);
    Veltro::GameScene::Current().moneyCheckOutPanel = AddCashPanel(screen);
    Veltro::GameScene::Current().visaPanel = AddCardPanel(screen);
}

} // namespace tb
