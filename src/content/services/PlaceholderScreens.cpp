/*
 * Shows ads, banners and the consent question as screens drawn with the game's own interface kit.
 * A full-screen ad is driven by its caller: `ShowAd` builds it, `ShowSecondsLeft` switches between
 * the countdown and the collect button, and `HideAd` removes it. Banners are kept by kind, so
 * different kinds can be up together, while the consent form removes itself once answered. These
 * screens are kept across scene changes.
 */
#include "content/services/PlaceholderScreens.h"

#include "content/services/BannerStrip.h"
#include "content/ui/Kit.h"
#include "platform/core/Callbacks.h"
#include "platform/drawing/Painter.h"
#include "platform/scene/Template.h"

namespace tb {
namespace {

constexpr const char* kTable = "Services";

struct Poster {
    const char* key;
    const char* icon;
    Color color;
};

// With no default case, the compiler can warn about a kind that was left out. `Native` leaves the
// switch for the return below it, which also gives the function a result on every path.
Poster PosterOf(AdKind kind) {
    switch (kind) {
    case AdKind::Interstitial: return {"interstitial", "campaign", Palette::kPlum};
    case AdKind::Rewarded: return {"rewarded", "card_giftcard", Palette::kTeal};
    case AdKind::RewardedInterstitial: return {"rewardedInterstitial", "card_giftcard", Palette::kLeaf};
    case AdKind::AppOpen: return {"appOpen", "wb_sunny", Palette::kSky};
    case AdKind::Banner: return {"banner", "campaign", Palette::kPlum};
    case AdKind::CollapsibleBanner: return {"collapsibleBanner", "campaign", Palette::kSky};
    case AdKind::Native: break;
    }
    return {"native", "campaign", Palette::kOrange};
}

// Without this, a scene change would take the screen down while its caller still expects it to be
// up.
Kit::Widget<Canvas> LastingScreen(std::string name, int sortingOrder) {
    const auto screen = Kit::Screen(std::move(name), sortingOrder);
    screen.Owner().KeepAcrossScenes();
    return screen;
}

void AddAdMark(Object& parent) {
    const auto mark = Kit::Panel(parent, "Mark", Theme::kAccent, 8).Row(0, {10, 3});
    Kit::Label(mark, "Text", {kTable, "mark"}, Theme::kCaption.Bold().Colored(Theme::kText).OneLine());
}

// Scales everything from the height: 96 gives a corner radius of 16 and an icon of about 67, and
// 144 gives 24 and about 101. The width only adds room beside the centred icon.
Sprite IconSprite(int width, int height, const char* icon, Color color) {
    return Sprite::Generate(width, height, [=](Painter& painter) {
        painter.RoundedRect(painter.Area(), float(height) / 6, color);
        painter.Icon(icon, painter.Size() / 2.0f, float(height) * 0.7f, kWhite);
    });
}

class PlaceholderScreens final : public IServiceScreens {
public:
    // Holds one ad at a time, since the fields keep only the latest screen's parts; call `HideAd`
    // before showing another. The buttons merely report presses, and none of them removes the
    // screen itself.
    void ShowAd(AdKind kind, Action onClick, Action onClose) override {
        const BuildScope scope;
        const Poster poster = PosterOf(kind);
        // Drawn above the banners at `kAds` and the consent form at `kAds + 10`.
        const auto screen = LastingScreen("Ad", SortingOrder::kAds + 20);
        m_Ad = screen;
        const auto cover = Kit::Modal(screen, "Cover", poster.color.Darker(0.55f));

        const auto card = Kit::BareButton(cover, "Poster", Theme::kCard, Theme::kCardRadius)
                              .At(Anchor::kCenter, {0, -30})
                              .Width(640)
                              .Column(16, 36, Align::Center);
        // The action is copied into the handler, because a press comes after this method has
        // returned.
        card->onClick.Connect(&*card, [onClick] { RunIfSet(onClick); });
        AddAdMark(card);
        Kit::Badge(card, "Icon", poster.icon, 132, poster.color);
        Kit::Label(card, "Title", {kTable, poster.key}, Theme::kTitle.Centered());
        Kit::Label(card, "Text", {kTable, "placeholder"}, Theme::kBody.Colored(Theme::kMutedText).Centered());

        // Has no words until the first `ShowSecondsLeft`. It shares the bottom of the cover with
        // the collect button, so the two are meant to take turns.
        m_Status = Kit::LocalizedLabel(cover, "Status", {}, Theme::kHeading.Colored(kWhite).Centered().OneLine())
                       .At(Anchor::kBottom, {0, -56});
        const auto close = Kit::IconButton(cover, "Close", "close", kWhite, 64).At(Anchor::kTopRight, {-24, 24});
        close->onClick.Connect(&*close, onClose);
        m_Collect = Kit::ColoredButton(cover, "Collect", Theme::kAccent, {kTable, "collect"}, "check")
                        .At(Anchor::kBottom, {0, -44})
                        .Hidden();
        m_Collect->onClick.Connect(&*close, onClose);
    }

    // With 5 seconds left the countdown shows and the collect button is hidden; at 0 they swap. A
    // negative number hides both, which suits an ad with nothing to collect.
    void ShowSecondsLeft(int seconds) override {
        m_Status->Set({kTable, "rewardIn"}, {std::to_string(seconds)});
        m_Status->Owner().SetActive(seconds > 0);
        m_Collect->Owner().SetActive(seconds == 0);
    }

    // Call this only while an ad is up, since the handle is used without a test.
    void HideAd() override { m_Ad->DestroyNow(); }

    void ShowBanner(AdKind kind, float width, Action onClick) override {
        // A banner of this kind that is already up stays as it is, and the new width and action
        // are ignored. `HideBanner` leaves its entry in the map, so this test counts on a handle
        // to a destroyed object being false.
        if (m_Banners[kind])
            return;
        const BuildScope scope;
        const Poster poster = PosterOf(kind);
        const auto screen = LastingScreen("Banner", SortingOrder::kAds);
        m_Banners[kind] = screen;
        const auto strip =
            Kit::Panel(screen, "Strip", Palette::kInk, 0).Span(Anchor::kBottomLeft, Anchor::kBottomRight);
        // With its top edge on the canvas's bottom edge, the strip hangs below the canvas, in the
        // room that `BannerStrip` reserves.
        strip.Pivot(Anchor::kTop).Blocking().Add<BannerStrip>();

        // A positive width gives a centred ad of that width over the strip's full height; zero or
        // less fills the whole strip.
        const auto ad = Kit::BareButton(strip, "Ad", poster.color.Darker(0.35f), 0);
        (width > 0 ? ad.Span(Anchor::kTop, Anchor::kBottom).Width(width) : ad.Fill())
            .Row(Theme::kGap, {12, 4}, Align::Center, Align::Center);
        ad->onClick.Connect(&*ad, [onClick] { RunIfSet(onClick); });
        AddAdMark(ad);
        Kit::Label(ad, "Title", {kTable, poster.key}, Theme::kStrong.Colored(kWhite).OneLine());
    }

    void HideBanner(AdKind kind) override {
        if (const Ref<Object> banner = m_Banners[kind])
            banner->DestroyNow();
    }

    // The pictures are drawn on the first call and reused, while the words are looked up on each
    // call and so follow a change of language.
    NativeAdContent NativeAd() override {
        const Poster poster = PosterOf(AdKind::Native);
        static const Sprite icon = IconSprite(96, 96, poster.icon, poster.color);
        static const Sprite adChoices = IconSprite(48, 48, "info", Palette::kSlate);
        static const Sprite picture = IconSprite(320, 144, "image", poster.color.Lighter(0.35f));
        const auto text = [](const char* key) { return Localization::Get({kTable, key}); };
        return {.headline = text(poster.key),
                .body = text("nativeBody"),
                .callToAction = text("nativeAction"),
                .advertiser = text("nativeAdvertiser"),
                .store = text("nativeStore"),
                .price = text("nativePrice"),
                .icon = icon,
                .adChoices = adChoices,
                .images = {picture}};
    }

    void ShowConsentForm(std::function<void(bool)> onAnswer) override {
        const BuildScope scope;
        const auto screen = LastingScreen("Consent", SortingOrder::kAds + 10);
        const auto card =
            Kit::Dialog(Kit::Modal(screen, "Modal"), "Card", {kTable, "consentTitle"}, "verified_user", 640);
        Kit::Label(card, "Question", {kTable, "consentQuestion"});
        Kit::Label(card, "Note", {kTable, "consentNote"}, Theme::kCaption);

        const auto buttons = Kit::Row(card, "Buttons");
        // Both buttons share this handler and differ only in the answer they carry. The inner
        // lambda copies what it needs, because it runs after this method has returned.
        const auto answerWith = [&](Kit::Widget<Button> button, bool agreed) {
            button.Grow()->onClick.Connect(&*button, [form = Ref<Object>(screen), onAnswer, agreed] {
                // Hides the form at once and leaves its removal to `Destroy`. `DestroyNow` would
                // take away the button whose handler is still running, and `onAnswer` is yet to be
                // called from it.
                form->SetActive(false);
                form->Destroy();
                onAnswer(agreed);
            });
        };
        answerWith(Kit::SecondaryButton(buttons, "Decline", {kTable, "decline"}), false);
        answerWith(Kit::PrimaryButton(buttons, "Accept", {kTable, "accept"}), true);
    }

private:
    Ref<Object> m_Ad;
    Ref<LocalizedText> m_Status;
    Ref<Button> m_Collect;
    OrderedMap<AdKind, Ref<Object>> m_Banners;
};

} // namespace

std::shared_ptr<IServiceScreens> MakePlaceholderScreens() { return std::make_shared<PlaceholderScreens>(); }

} // namespace tb
