/*
 * Builds the three lit devices of a checkout counter: the product list, the cash register display
 * and the card terminal. Each public function takes its pose and size from CounterLayout, lets
 * AddFace hang a world canvas there, lays out the texts, hands references to them to a screen
 * component and stores that component in the Checkout. Amounts start as empty labels. The
 * functions share no state but the Checkout, and none reads what another has set.
 */
#include "content/checkout/CounterScreens.h"

#include "content/checkout/CounterLayout.h"
#include "content/checkout/Keypad.h"
#include "customers/checkout/CashRegisterScreen.h"
#include "customers/checkout/Checkout.h"
#include "customers/checkout/CheckoutItem.h"
#include "customers/checkout/CheckoutScreen.h"
#include "customers/payment/PaymentPanel.h"
#include "customers/payment/PosTerminal.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Template.h"

namespace tb {
namespace {

using namespace CounterLayout;

constexpr const char* kTable = "Checkout";
constexpr float kUnitsPerMetre = 500;
constexpr Color kDisplayBlack = Color::Hex(0x12242A);

/// A canvas on the face of a device that the counter's model has at that pose.
Kit::Widget<Canvas> AddFace(Checkout& checkout, const char* name, Vec3 at, Quat turn, Vec2 metres,
                            float unitsPerMetre = kUnitsPerMetre) {
    Object& device = checkout.Owner().AddChild(name, at, turn * Yaw(180));
    // The canvas gets its size in units and its width in metres, which together fix the scale: a
    // face 0.4 m wide at 500 is 200 units across. A higher unitsPerMetre makes the same font or
    // key come out smaller.
    return Kit::WorldCanvas(device, "Face", {}, metres * unitsPerMetre, metres.x);
}

/// Name, count, unit price and total.
std::array<Ref<Text>, 4> AddColumns(Object& row, const std::array<Kit::Caption, 4>& captions, const TextStyle& style) {
    // Fixed widths keep the figures of header and rows in line, as both call this inside Row(4,
    // {12, 0}). They take 176 + 38 + 64 + 76 = 354 units; with three gaps of 4 and 12 at either
    // side that is 390.
    const TextStyle number = style.Aligned(Anchor::kRight).OneLine();
    return {Kit::Label(row, "Name", captions[0], style.OneLine()).Width(176),
            Kit::Label(row, "Count", captions[1], number).Width(38),
            Kit::Label(row, "Price", captions[2], number).Width(64),
            Kit::Label(row, "Total", captions[3], number.Bold()).Width(76)};
}

const Template& RowTemplate() {
    // Static, so later calls return the same template. The captions are empty here; the
    // CheckoutItem on each copy holds the four texts of its own row.
    static const Template row("Row", [](Object& root) {
        Kit::Widget(UiRect::Of(root)).Height(26).Row(4, {12, 0});
        const auto texts = AddColumns(root, {}, Theme::kBody.Sized(18));
        CheckoutItem& item = root.Add<CheckoutItem>();
        item.m_ProductNameText = texts[0];
        item.m_UnitCountText = texts[1];
        item.m_PriceText = texts[2];
        item.m_TotalText = texts[3];
    });
    return row;
}

Ref<Text> AddAmountLine(Object& parent, const char* name, const char* key, Color color) {
    const auto line = Kit::Row(parent, name, 6).Grow();
    Kit::Label(line, "Label", {kTable, key}, Theme::kBody.Colored(Palette::kMint).OneLine()).Grow();
    const TextStyle amount = Theme::kHeading.Sized(30).Colored(color).Aligned(Anchor::kRight).OneLine();
    return Kit::Label(line, "Amount", "", amount).Width(124);
}

} // namespace

void AddProductScreen(Checkout& checkout) {
    const auto face = AddFace(checkout, "Product Screen", kProductScreen, kProductScreenTurn, kProductScreenSize);
    const auto sheet = Kit::Panel(face, "Sheet", Palette::kPaper, 0).Column(0);
    const auto header = Kit::Panel(sheet, "Header", Palette::kDeepTeal, 0).Height(30).Row(4, {12, 0});
    AddColumns(header, {{{kTable, "product"}, {kTable, "count"}, {kTable, "price"}, {kTable, "total"}}},
               Theme::kCaption.Colored(kWhite).Bold());

    CheckoutScreen& screen = face.Add<CheckoutScreen>();
    screen.m_Checkout = checkout;
    screen.m_CheckoutItemPrefab = RowTemplate();
    // Grows into the height that the header's 30 and the footer's 46 leave, so the total stays at
    // the bottom however few rows there are.
    screen.m_ContentParent = Kit::Box(sheet, "Rows").Column(0, {0, 3}).Grow();
    const auto footer = Kit::Panel(sheet, "Footer", Palette::kMint, 0).Height(46).Row(4, {12, 0});
    Kit::Label(footer, "Label", {kTable, "total"}, Theme::kHeading);
    screen.m_TotalPriceText = Kit::Label(footer, "Amount", "", Theme::kTitle.Aligned(Anchor::kRight).OneLine()).Grow();
    checkout.m_CheckoutScreen = screen;
}

void AddRegisterScreen(Checkout& checkout) {
    const auto face = AddFace(checkout, "Register Screen", kRegisterScreen, kRegisterScreenTurn, kRegisterScreenSize);
    Kit::Panel(face, "Glass", kDisplayBlack, 0);

    // Cash and Card lie over each other on the same glass, each with its own group so that it can
    // fade as a whole. Cash starts visible and Card at alpha 0; the PaymentPanel tags mark which
    // is which.
    const auto cash = Kit::Box(face, "Cash").Column(0, {14, 8});
    cash.Group();
    cash.Owner().SetTag(PaymentPanel::kCashScreenTag);
    CashRegisterScreen& screen = face.Add<CashRegisterScreen>();
    screen.m_TotalText = AddAmountLine(cash, "Total", "total", kWhite);
    screen.m_ReceivedText = AddAmountLine(cash, "Received", "received", kWhite);
    screen.m_CorrectChangeText = AddAmountLine(cash, "Due", "changeDue", Palette::kSun);
    screen.m_ChangeText = AddAmountLine(cash, "Given", "changeGiven", kWhite);
    checkout.m_RegisterScreen = screen;
    checkout.m_CorrectChangeColor = Palette::kLeaf.Lighter(0.35f);
    checkout.m_WrongChangeColor = Palette::kCoral.Lighter(0.2f);

    const auto card = Kit::Box(face, "Card").Column(6, {14, 8}, Align::Center, Align::Center);
    card.Group().SetAlpha(0);
    card.Owner().SetTag(PaymentPanel::kCardScreenTag);
    Kit::Icon(card, "Icon", "credit_card", 64, Palette::kSun);
    Kit::Label(card, "Text", {kTable, "typeTotal"}, Theme::kStrong.Colored(kWhite).Centered()).Width(250);

    const auto warning = Kit::Panel(face, "No Money", Theme::kLoss, 0).Fill({0, 0, 0, 94}).Hidden();
    Kit::Label(warning, "Text", {kTable, "notEnoughMoney"}, Theme::kHeading.Colored(kWhite).Centered()).Fill({12, 8});
    checkout.m_NoEnoughMoneyIndicator = warning;
}

void AddCardTerminal(Checkout& checkout) {
    // The finer scale fits the keys on a small face: three keys of 77, two gaps of 6 and 6 of
    // padding at either side make 255 units, which is 0.15 m at 1700 but would be 0.51 m at 500.
    const auto face = AddFace(checkout, "Terminal", kTerminal, kTerminalTurn, kTerminalFace, 1700);
    // AddFace returns the canvas, but the layer, the collider and the PosTerminal go on the device
    // that carries it. As a trigger, the collider can be detected without blocking anything.
    Object& device = *face.Owner().Parent();
    device.SetLayer(Layer::Interactable);
    device.Add<BoxCollider>(Vec3(kTerminalFace, 0.03f)).SetTrigger(true);

    PosTerminal& terminal = device.Add<PosTerminal>();
    terminal.m_Checkout = checkout;
    // The card sticks out of a slot in the top edge.
    terminal.m_CreditCardPlacedPosition = device.AddChild("Card Slot", {0, kTerminalFace.y / 2 + 0.03f, -0.015f});
    const auto column = Kit::Panel(face, "Front", Palette::kSlate, 10).Column(6, {6, 6});
    const auto display = Kit::Panel(column, "Display", Palette::kMint, 8).Height(76);
    terminal.m_InputText =
        Kit::Label(display, "Amount", "", Theme::kDisplay.Aligned(Anchor::kRight).OneLine()).Fill({10, 0});
    terminal.m_Buttons = AddKeypad(column, terminal, {77, 50});
    checkout.m_PosTerminal = terminal;
}

} // namespace tb
