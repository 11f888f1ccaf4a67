/*
 * Registers the ad-break notice and the default pictures, and puts the segments, ads, analytics
 * and attribution on the game controller's object. The segment list comes from the services
 * settings or, if that text is empty, from the game's own asset. A list that can't be parsed ends
 * in a fatal error that names its source.
 */
#include "content/services/LiveServices.h"

#include "content/ui/Kit.h"
#include "foundation/framework/constants/PathPrefabs.h"
#include "foundation/startup/GameController.h"
#include "platform/assets/Assets.h"
#include "platform/core/Application.h"
#include "platform/core/Guard.h"
#include "platform/drawing/Painter.h"
#include "platform/services/Services.h"
#include "services/ads/AdBreakBox.h"
#include "services/ads/AdmobAds.h"
#include "services/ads/SegmentController.h"
#include "services/ads/native/NativeAdsManager.h"
#include "services/analytics/AnalyticsController.h"
#include "services/analytics/AppFlyerVeltro.h"
#include "services/framework/Pictures.h"
#include "services/framework/SteamIntegration.h"

namespace tb {
namespace {

void BuildAdBreakNotice(Object& root) {
    // One step above the tutorial, so the notice covers a tutorial that is still showing.
    const auto screen = Kit::Screen(root, SortingOrder::kTutorial + 1);
    const auto card =
        Kit::Panel(screen, "Card", Palette::kInk, Theme::kCardRadius).At(Anchor::kCenter).Row(16, {28, 20});
    Kit::Badge(card, "Icon", "local_cafe", 56, Palette::kOrange);
    Kit::Label(card, "Text", {"Services", "adBreak"}, Theme::kTitle.Colored(kWhite).OneLine());
    root.Add<AdBreakBox>();
}

TexturePtr IconPicture(const char* icon) {
    return Texture::Generate(128, 128, [icon](Painter& painter) {
        // A 96-pixel icon centred on 128 pixels leaves a margin of 16 on each side.
        painter.Fill(Palette::kMint).Icon(icon, painter.Size() / 2.0f, 96, Palette::kDeepTeal);
    });
}

std::vector<SegmentData> LoadSegments() {
    constexpr const char* kOwnSegments = "services/segments.json";
    const std::string& chosen = Services::Settings().segments;
    // The game's own list is loaded and checked even when the settings supply another.
    const AssetNode own = Assets::Load(kOwnSegments)["segments"];
    own.Require(!own.Items().empty(), "needs at least one segment");
    try {
        // Dumping the node back to text lets both sources go through the same parser.
        return SegmentData::ParseList(chosen.empty() ? own.Dump() : chosen);
    } catch (const std::exception& error) {
        // The parser sees only text, so the file it came from is added here; otherwise the message
        // wouldn't say which one to correct.
        const std::string file = chosen.empty() ? kOwnSegments : Application::Current().servicesFile.string();
        throw FatalError(file + ": segments: " + error.what());
    }
}

} // namespace

void RegisterServiceResources() {
    Resources::Register(PathPrefabs::AD_BREAK_BOX, Template("Ad Break", BuildAdBreakNotice));
    Pictures::Register("avatar", IconPicture("person"));
    Pictures::Register("flag", IconPicture("flag"));
}

void BuildLiveServices(GameController& game) {
    Object& root = game.Owner();
    game.segmentController = root.Add<SegmentController>();
    game.segmentController->segments = LoadSegments();
    game.AnalyticsController = root.Add<AnalyticsController>();
    game.nativeAdsManager = root.Add<NativeAdsManager>();
    // Comes after the native ads manager, whose handle it is given on the next line.
    game.admobAds = root.Add<AdmobAds>();
    game.admobAds->adsManager = game.nativeAdsManager;

    auto& attribution = root.Add<AppFlyerVeltro>();
    attribution.appId = Services::Settings().attributionAppId;
    attribution.getConversionData = true;

    // A desktop storefront's achievements; none is connected, so they award nothing.
    root.Add<SteamIntegration>().m_SteamAchievements = root.Add<SteamAchievements>();
}

} // namespace tb
