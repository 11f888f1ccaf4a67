/*
 * Builds the management app, where the player buys licences, shop sections, the storage room and
 * its sections, and deals with staff. The small templates at the top add a price with its button,
 * or a required level, to whichever item class has the matching fields. On top of them come the
 * card builders, which the tabs hold as templates and run for each entry. The storage room differs
 * from the rest: its tab component is itself the thing for sale, and its section cards appear in a
 * part that starts hidden.
 */
#include "content/checkout/StaffCards.h"
#include "content/computer/ComputerParts.h"
#include "management/growth/SectionTabs.h"
#include "management/licenses/LicensesTab.h"
#include "platform/scene/Scenes.h"
#include "world/sections/StorageDoor.h"

namespace tb {
namespace {

using namespace AppKit;

constexpr Vec2 kSectionCard{380, 226};
constexpr TextStyle kRequirement = Theme::kStrong.Sized(19).OneLine();

void BuildProductLine(Object& root) {
    const auto line = Kit::Widget(UiRect::Of(root)).Row(8);
    // The picture is empty and the name blank until the licence fills in its product.
    Kit::Picture(line, "Icon", {}, Vec2(48));
    Kit::Label(line, "Name", "", Theme::kStrong.Sized(19)).Height(48).Grow();
}

/// The price, and the button that pays it.
template <class Item> Kit::Widget<Button> AddOffer(Object& parent, Item& item) {
    // Works for a class with m_CostText, m_PurchaseButton and a Purchase method without arguments;
    // here these are licences, sections and the storage tab. It answers the button so that a
    // caller can reach the label inside it.
    const auto row = Kit::Row(parent, "Offer");
    item.m_CostText = Kit::Label(row, "Cost", "", Theme::kHeading.OneLine()).Grow();
    const auto button = Kit::PrimaryButton(row, "Purchase", Words("buy")).Width(150);
    OnClick(button, item, &Item::Purchase);
    item.m_PurchaseButton = button;
    return button;
}

template <class Item> void AddLevelRequirement(Object& parent, Item& item) {
    const auto level = Kit::LocalizedLabel(parent, "Level", Words("requiresLevel"), kRequirement);
    // One label is stored twice, as the LocalizedText that holds the words and as the Text on the
    // same object. Both must come from the same widget, or the colour would go to a different line
    // than the words.
    item.m_RequiredLevelLocalizedText = level;
    item.m_RequiredLevelText = level.Get<Text>();
    item.m_ReachedRequiredStoreLevelColor = Theme::kGain;
    item.m_NotReachedRequiredStoreLevelColor = Theme::kLoss;
}

Template LicenseTemplate() {
    // The product template is made once and captured, then copied into each licence, which builds
    // its own product lines from it.
    return {"Licence", [line = Template("Product", BuildProductLine)](Object& root) {
                auto& item = root.Add<LicenseItem>();
                const auto row = AsCard(root).Row(20, {20, 12});
                const auto title = Kit::Column(row, "Title", 4).Width(290);
                item.m_LicenseName = Kit::Label(title, "Name", "", Theme::kHeading.OneLine());
                AddLevelRequirement(title, item);
                item.m_ProductItem = line;
                // The products lie in cells as high as one product line, 48, and take the width
                // left between the title and the offer.
                item.m_ProductListContent = Kit::Grid(row, "Products", {260, 48}, 4).Grow();
                const auto offer = Kit::Column(row, "Purchase").Width(300);
                // Finds the label inside the purchase button, so that the licence can change its
                // words. This needs a button that was made with localized words, as AddOffer does.
                item.m_PurchaseButtonText = AddOffer(offer, item).Owner().GetInChildren<LocalizedText>();
            }};
}

// Lays the upper part of both kinds of section card: the name, the required level and the section
// that must come first. It ends with a spacer, so what the caller adds next sits at the foot of
// the card.
Kit::Widget<Image> StartSectionCard(Object& root, SectionItem& item, const char* nameKey, const char* requiresKey,
                                    const char* icon, Color color) {
    const auto card = AsCard(root).Column(4, {20, 14});
    const auto header = Kit::Row(card, "Header").Height(52);
    Kit::Badge(header, "Badge", icon, 44, color);
    item.m_SectionName = Kit::LocalizedLabel(header, "Name", Words(nameKey), Theme::kHeading.OneLine()).Grow();
    AddLevelRequirement(card, item);
    const auto previous = Kit::LocalizedLabel(card, "Previous", Words(requiresKey), kRequirement);
    item.m_RequiredSectionLocalizedText = previous;
    item.m_RequiredSectionText = previous.Get<Text>();
    Kit::Spacer(card);
    return card;
}

void BuildGrowthCard(Object& root) {
    // Held as the base class, so that the shared helpers store into and bind SectionItem's members
    // for both kinds of card.
    SectionItem& item = root.Add<GrowthSectionItem>();
    const auto card = StartSectionCard(root, item, "section", "requiresSection", "store", Palette::kTeal);
    item.m_RentText = AddFigure(card, "extraRent");
    AddOffer(card, item);
}

void BuildStorageCard(Object& root) {
    SectionItem& item = root.Add<StorageSectionItem>();
    // The upper part is built first, because it is an argument of the call that adds the offer to
    // it.
    AddOffer(StartSectionCard(root, item, "storageSection", "requiresStorageSection", "inventory_2", Palette::kWood),
             item);
}

// The list and the note for having bought everything share the page, and the tab gets both. The
// growth tab follows the same pattern with a grid.
void FillLicencesTab(const Kit::Widget<UiRect>& page) {
    auto& tab = page.Add<LicensesTab>();
    tab.m_LicenseItems.m_Template = LicenseTemplate();
    tab.m_LicenseItems.m_Content = Kit::List(page, "List", 10, kMargin)->Content();
    tab.m_PurchasedAllText = AddEmptyNote(page, "allLicences", "verified");
}

void FillGrowthTab(const Kit::Widget<UiRect>& page) {
    auto& tab = page.Add<GrowthTab>();
    tab.m_SectionItems.m_Template = {"Section", BuildGrowthCard};
    tab.m_SectionItems.m_Content = Kit::GridList(page, "List", kSectionCard, 10, kMargin)->Content();
    tab.m_PurchasedAllText = AddEmptyNote(page, "allSections", "verified");
}

// Builds both states of the storage room, one above the other in the same column: an offer to buy
// it, and the grid of its sections, hidden at first. The tab gets both objects so that it can swap
// them.
void AddStorage(Object& list, float cost) {
    const auto storage = Kit::Column(list, "Storage", 0);
    auto& tab = storage.Add<StorageTab>();
    tab.m_Cost = cost;
    // Inactive objects are searched as well, so the door is found even if it is switched off at
    // this time.
    tab.m_Door = Scenes::FindFirst<StorageDoor>(Inactive::Include);

    const auto locked = AsCard(Kit::Box(storage, "Locked")).Row(kMargin, {20, 14});
    Kit::Badge(locked, "Badge", "meeting_room", 58, Palette::kWood);
    Kit::Label(locked, "Text", Words("storageRoomNote"), Theme::kBody).Grow();
    // The tab takes the part of the item here, so the button calls StorageTab's own Purchase.
    AddOffer(Kit::Column(locked, "Purchase").Width(300), tab);
    tab.m_LockedUI = locked;

    const auto unlocked = Kit::Column(storage, "Unlocked", 0).Hidden();
    tab.m_UnlockedUI = unlocked;
    tab.m_SectionItems.m_Template = {"Section", BuildStorageCard};
    // A plain grid and not a list with its own content, since it already lies within the page's
    // list.
    tab.m_SectionItems.m_Content = Kit::Grid(unlocked, "Sections", {296, 200}, 10);
    tab.m_PurchasedAllText = AddEmptyNote(unlocked, "allSections", "verified");
}

// Storage and staff share one list, with a heading ahead of each. The order of the calls is the
// order on the page.
void FillServicesTab(const Kit::Widget<UiRect>& page, const AssetNode& tuning) {
    Object& list = Kit::List(page, "List", 10, kMargin)->Content();
    Kit::Label(list, "Storage Title", Words("storageRoom"), Theme::kHeading);
    AddStorage(list, tuning["storageRoomCost"].Positive());
    Kit::Label(list, "Staff Title", Words("staff"), Theme::kHeading);
    BuildStaffCards(Kit::Grid(list, "Staff", kStaffCardSize, 10));
}

} // namespace

// The app component comes first, since AddTab stores each tab's button in it and connects the
// button to its Choose.
void BuildManagementApp(const Window& window, const AssetNode& tuning) {
    auto& app = window.root.Add<ManagetmentApp>();
    FillLicencesTab(AddTab(window, app, "Licences", "verified_user"));
    FillGrowthTab(AddTab(window, app, "Growth", "trending_up"));
    FillServicesTab(AddTab(window, app, "Services", "groups"), tuning);
}

} // namespace tb
