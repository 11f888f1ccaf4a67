/*
 * Builds a small and a large card for native ads and hands their empty labels and pictures to the
 * ad view, which fills them. The view sits on the outer column while only the card inside it is
 * hidden, so hiding the card leaves the view's own object alone.
 */
#include "content/services/NativeAds.h"

#include "content/ui/Kit.h"
#include "services/ads/native/Native_Large_Static_Ad_Script.h"
#include "services/ads/native/Native_Small_Static_Ad_Format.h"

namespace tb {
namespace {

Kit::Widget<Image> AddCard(Object& root, NativeAdView& view) {
    const auto card = Kit::Card(root, "Card").Column(Theme::kGap, 16).Hidden();
    view.nativeUI = card;
    return card;
}

// The title grows, which pushes the choices picture to the far end of the row. The description is
// added to the card itself and so lies beneath the row.
void AddHeading(Object& card, NativeAdView& view) {
    const auto heading = Kit::Row(card, "Heading");
    view.Ad_Icon = Kit::Picture(heading, "Icon", {}, {52, 52});
    view.Ad_Title = Kit::Label(heading, "Title", "", Theme::kStrong).Grow();
    view.Ad_Choices = Kit::Picture(heading, "Choices", {}, {22, 22});
    view.Ad_Description = Kit::Label(card, "Description", "", Theme::kCaption);
}

// The button's words come with the ad, so its label starts empty. Only the small card stores the
// returned button.
Kit::Widget<Button> AddCallToAction(Object& card, NativeAdView& view) {
    const auto button = Kit::BareButton(card, "Go", Theme::kAccent).Height(Theme::kTouchTarget);
    view.Ad_Calltoactiontext = Kit::Label(button, "Text", "", Theme::kStrong.Centered().OneLine());
    return button;
}

} // namespace

Kit::Widget<UiRect> BuildSmallNativeAd(Object& parent) {
    const auto root = Kit::Column(parent, "Native Ad").Width(300);
    auto& view = root.Add<Native_Small_Static_Ad_Format>();
    const auto panel = Kit::Column(AddCard(root, view), "Panel");
    view.mainPanel = panel;
    AddHeading(panel, view);
    view.goButton = AddCallToAction(panel, view);
    return root;
}

// The width follows from the picture: 320 plus the card's padding of 16 on both sides makes 352.
// Change them together.
Kit::Widget<UiRect> BuildLargeNativeAd(Object& parent) {
    const auto root = Kit::Column(parent, "Native Ad").Width(352);
    auto& view = root.Add<Native_Large_Static_Ad_Script>();
    const auto card = AddCard(root, view);
    view.Ad_Image = Kit::Picture(card, "Picture", {}, {320, 144});
    AddHeading(card, view);

    const auto facts = Kit::Row(card, "Facts");
    view.Ad_Advertiser = Kit::Label(facts, "Advertiser", "", Theme::kCaption.OneLine()).Grow();
    view.Ad_Store = Kit::Label(facts, "Store", "", Theme::kCaption.OneLine());
    view.Ad_Price = Kit::Label(facts, "Price", "", Theme::kCaption.Bold().OneLine());
    AddCallToAction(card, view);
    return root;
}

} // namespace tb
