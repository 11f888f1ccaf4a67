/*
 * Builds the notices that appear at the top of the screen: warnings, automatic payments, bought
 * licences and new products. Small helpers make the cards in layers: Notice is the plain card,
 * LineNotice adds a badge, Warning adds a fixed text, and ListNotice has a title with room for
 * lines. The components sit on the column, not on the hidden cards, and receive the cards' groups
 * to fade them. Durations come from a tuning file and are checked on reading, and BuildNotices
 * ends up linking some canvases to systems elsewhere in the scene.
 */
#include "content/hud/Notices.h"

#include "content/people/SpeechBubble.h"
#include "content/ui/Kit.h"
#include "management/expenses/AutoPaidBillsCanvas.h"
#include "management/expenses/AutoPaymentManager.h"
#include "management/licenses/LicenseNotices.h"
#include "platform/assets/Assets.h"
#include "platform/scene/Scenes.h"
#include "presentation/warnings/WarningCanvas.h"
#include "presentation/warnings/WarningSystem.h"

namespace tb {
namespace {

// The cap for fades and for the queue interval. Gap allows ten times as much, 600 seconds.
constexpr float kLongest = 60; // seconds

/// A hidden card that presses go through.
Kit::Widget<Image> Notice(Object& column, std::string name) {
    const auto card = Kit::Card(column, std::move(name), Palette::kCream).MaxSize(640).Hidden();
    card->SetBorder({2.5f, Theme::kAccent}); // it may lie on a white window
    card.Group().SetBlocksInput(false);
    return card;
}

Kit::Widget<Image> LineNotice(Object& column, std::string name, std::string_view icon, Color color) {
    const auto card = Notice(column, std::move(name)).Row(Theme::kGap, {10, 8, 22, 8});
    Kit::Badge(card, "Badge", icon, 40, color);
    return card;
}

// For warnings whose words never change. The group is all the canvas needs, so the card itself is
// not returned.
Ref<CanvasGroup> Warning(Object& column, std::string name, std::string_view icon, Color color, std::string key) {
    const auto card = LineNotice(column, std::move(name), icon, color);
    Kit::Label(card, "Text", {"Warnings", std::move(key)}, Theme::kStrong);
    return card.Group();
}

/// A title above the lines that the caller adds.
Kit::Widget<Image> ListNotice(Object& column, std::string name, std::string_view icon, Color color, std::string key) {
    const auto card = Notice(column, std::move(name)).Column(4, {20, 12, 28, 16});
    const auto header = Kit::Row(card, "Header");
    Kit::Badge(header, "Badge", icon, 40, color);
    Kit::Label(header, "Title", {"HUD", std::move(key)}, Theme::kHeading);
    return card;
}

Template LineTemplate(const TextStyle& style) {
    // The style is captured by value, because the template builds its lines later, when the
    // caller's reference may be gone. The text is added before the component that translates it.
    return {"Line", [style](Object& root) {
                UiRect::Of(root);
                root.Add<Text>("", style);
                root.Add<LocalizedText>();
            }};
}

/// A shorter gap would let a notice be faded out by the one before it.
float Gap(const AssetNode& notice, float fadeOut) {
    // The least allowed gap is the time a notice stays plus its fade-out. A lifetime of 3 and a
    // fade of 0.5 make 3.5 the minimum, and a tuned gap of 3 is refused.
    return notice["gap"].Float(notice["lifetime"].Float() + fadeOut, 10 * kLongest);
}

// The three store warnings share one pair of fades but have their own lifetimes and gaps. The
// interaction warning has a full set of its own.
void TimeWarnings(WarningCanvas& canvas, const AssetNode& store, const AssetNode& interaction) {
    canvas.m_CheckoutWarning_FadeIn = store["fadeIn"].Float(0, kLongest);
    // Kept in a local as well, since the gaps of all three store warnings are checked against it.
    const float fadeOut = canvas.m_CheckoutWarning_FadeOut = store["fadeOut"].Float(0, kLongest);
    canvas.m_CheckoutWarning_Lifetime = store["checkout"]["lifetime"].Positive();
    canvas.m_NoProfitWarning_Lifetime = store["noProfit"]["lifetime"].Positive();
    canvas.m_NoMoneyWarning_Lifetime = store["noMoney"]["lifetime"].Positive();
    canvas.m_MinTimeBetweenCheckoutWarnings = Gap(store["checkout"], fadeOut);
    canvas.m_MinTimeBetweenNoProfitWarnings = Gap(store["noProfit"], fadeOut);
    canvas.m_MinTimeBetweenNoMoneyWarnings = Gap(store["noMoney"], fadeOut);
    canvas.m_MinTimeBetweenWarnings = store["gapAfterAny"].Float(0, kLongest);

    canvas.m_InteractionWarning_FadeIn = interaction["fadeIn"].Float(0, kLongest);
    canvas.m_InteractionWarning_FadeOut = interaction["fadeOut"].Float(0, kLongest);
    canvas.m_InteractionWarning_Lifetime = interaction["lifetime"].Positive();
    // Reads the fade-out from the canvas, so it has to come after the line that sets it.
    canvas.m_MinTimeBetweenInteractionWarnings = Gap(interaction, canvas.m_InteractionWarning_FadeOut);
}

void AddWarnings(Object& column, const AssetNode& tuning) {
    auto& canvas = column.Add<WarningCanvas>();
    const auto refusal = Notice(column, "Refusal").Row(0, {22, 14});
    canvas.m_InteractionWarningNotification = refusal.Group();
    // Starts without a key, because the refusal's words depend on what was refused. The three
    // warnings below have fixed texts.
    canvas.m_InteractionWarningLocalizedText = Kit::LocalizedLabel(refusal, "Text", {}, Theme::kStrong);
    canvas.m_CheckoutNotification = Warning(column, "Checkout", "shopping_basket", Palette::kSky, "checkout");
    canvas.m_NoProfitNotification = Warning(column, "No Profit", "local_offer", Palette::kOrange, "noProfit");
    canvas.m_NoMoneyNotification = Warning(column, "No Money", "money_off", Theme::kDanger, "noMoney");
    TimeWarnings(canvas, tuning["store"], tuning["interaction"]);
}

void AddAutomaticPayments(Object& column, const AssetNode& tuning) {
    const auto card = ListNotice(column, "Automatic Payments", "receipt", Palette::kOrange, "paidAutomatically");
    auto& canvas = column.Add<AutoPaidBillsCanvas>();
    canvas.m_CanvasGroup = card.Group();
    // The card itself is the parent for new lines, so they follow the title and the first line in
    // its column.
    canvas.m_BillsContent = card;
    canvas.m_BillInfoTemplate = LineTemplate(Theme::kStrong);
    // The first line is made here in the style that the template uses for the others. The canvas
    // gets both its translated and its plain text component.
    const auto first = Kit::LocalizedLabel(card, "First Line", {}, Theme::kStrong);
    canvas.m_BillInfoLocalizedText = first;
    canvas.m_BillInfoText = first.Get<Text>();
    canvas.m_NegativeTextColor = Theme::kLoss;
    canvas.m_FadeInDuration = tuning["fadeIn"].Float(0, kLongest);
    canvas.m_FadeOutDuration = tuning["fadeOut"].Float(0, kLongest);
    canvas.m_LifetimeDuration = tuning["lifetime"].Positive();
    // The manager is found by type and told about the canvas, so it must be in the scene before
    // the notices are built.
    Scenes::FindFirst<AutoPaymentManager>()->m_AutoPaidBillsCanvas = canvas;
}

// Works on the type common to both licence notices, so the two read the same four settings, each
// from its own node.
void TimeLicenseNotice(LicenseNotice& notice, const AssetNode& tuning) {
    notice.m_FadeInDuration = tuning["fadeIn"].Float(0, kLongest);
    notice.m_FadeOutDuration = tuning["fadeOut"].Float(0, kLongest);
    notice.m_Lifetime = tuning["lifetime"].Positive();
    notice.m_QueueInterval = tuning["queueInterval"].Float(0, kLongest);
}

void AddLicenseNotices(Object& column, const AssetNode& tuning) {
    const auto toast = LineNotice(column, "Licence Bought", "verified_user", Palette::kLeaf);
    auto& indicator = column.Add<PurchasedLicenseIndicator>();
    indicator.m_CanvasGroup = toast.Group();
    indicator.m_Text = Kit::LocalizedLabel(toast, "Text", {"HUD", "licenceBought"}, Theme::kStrong);
    TimeLicenseNotice(indicator, tuning["licenceBought"]);

    // Unlike the toast above, this one lists names, so it takes a card with a title and a template
    // for the lines.
    const auto card = ListNotice(column, "New Products", "new_releases", Palette::kPlum, "newProducts");
    auto& canvas = column.Add<NewProductLicenseCanvas>();
    canvas.m_CanvasGroup = card.Group();
    canvas.m_NewProductsContent = card;
    canvas.m_ProductNameTemplate = LineTemplate(Theme::kStrong);
    canvas.m_ProductTypeTextSize = 0.9f;
    canvas.m_ProductTypeColor = Theme::kMutedText;
    TimeLicenseNotice(canvas, tuning["newProducts"]);
}

} // namespace

void BuildNotices() {
    const AssetNode tuning = Assets::Load("tuning/notices.json");
    const auto screen = Kit::Screen("Notices", SortingOrder::kNotices);
    auto& warnings = screen.Add<WarningSystem>();
    // Customers' warnings appear as speech bubbles and not in the column, so they have their own
    // template and lifetime.
    warnings.m_CustomerSpeechTemplate = SpeechBubbleTemplate();
    warnings.m_CustomerSpeechLifetime = tuning["speechLifetime"].Positive();

    // The HUD's chips end at 12 + 60 = 72, so starting at 88 leaves 16 units below them.
    const auto column = Kit::Column(screen, "Column", 8, Align::Center).At(Anchor::kTop, {0, 88});
    AddWarnings(column, tuning);
    AddAutomaticPayments(column, tuning["automaticPayments"]);
    // Takes the whole file, as AddWarnings does, because it reads two of its nodes. The payments
    // need just one.
    AddLicenseNotices(column, tuning);
}

} // namespace tb
