/*
 * Creates the tutorial's screen and its markers in the world, fills the onboarding manager from
 * the tuning file, then lets the hints and screens attach themselves to it. The manager's own
 * fields are set first, because the hints read some of them while they are being built.
 */
#include "content/tutorial/Tutorial.h"

#include "content/business/EveningHour.h"
#include "content/store/StoreLayout.h"
#include "content/tutorial/TutorialParts.h"
#include "content/ui/Kit.h"
#include "foundation/records/StoreRecords.h"
#include "platform/assets/Assets.h"
#include "presentation/onboarding/OnboardingManager.h"
#include "world/catalogue/IDManager.h"

namespace tb {
namespace {

std::shared_ptr<BoxData> StarterBox(const AssetNode& productId) {
    // Reads the catalogue, so IDManager must hold at least one licence by now.
    const auto& starters = IDManager::Instance()->m_ProductLicenses.at(0)->Products;
    const auto product = std::ranges::find(starters, productId.Int(), &ProductSO::ID);
    // Must come before the iterator is used: for an unknown ID, `product` is the end and points at
    // nothing.
    productId.Require(product != starters.end(), "must be a product of the first licence");

    auto box = std::make_shared<BoxData>();
    box->Size = (*product)->GridLayoutInBox.boxSize;
    box->ProductID = (*product)->ID;
    box->ProductCount = (*product)->ProductAmountOnPurchase;
    // Beside the door, in sight of where the player starts.
    box->Transform = {StoreLayout::kEntrance + Vec3(1.6f, 0.05f, -0.7f), Yaw(195)};
    return box;
}

} // namespace

void BuildTutorial() {
    const AssetNode tuning = Assets::Load("tuning/tutorial.json");
    Object& root = Kit::Screen("Tutorial", SortingOrder::kTutorial);
    Object& places = Object::Create("Tutorial Places");
    auto& tutorial = root.Add<OnboardingManager>();
    tutorial.SkipOnboarding = tuning["skip"].Bool();
    tutorial.boxData = StarterBox(tuning["starterProduct"]);
    tutorial.m_FirstCustomerPosition = places.AddChild("First Customer", StoreLayout::kEntrance + Vec3(6, 0, -2.4f));
    tutorial.m_TimeToShowLightsTutorial = EveningHour(tuning["lightsHintHour"]);
    // Goes with the hour above, which is given as an evening hour.
    tutorial.m_AM = false;
    // AddPricingHints copies this reference into a cue, so the marker must be set before
    // AddTutorialHints runs.
    tutorial.m_SetPriceIndicator = places.AddChild("Price Tag Marker");
    tutorial.m_SetPriceIndicatorOffset = kUp * 0.03f;
    AddTutorialHints(root, tutorial);
    AddTutorialScreens(root, tutorial);
}

} // namespace tb
