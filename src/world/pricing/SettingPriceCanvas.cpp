/*
 * Shows the product of one display slot with its costs and lets the player set its selling price.
 * `OpenMenu` fills the texts and the slider's range from `PriceManager`; after that, changes
 * arrive through the slider. The two buttons just move it by a cent, and its change signal leads
 * to `SetPrice`, which stores the price and has `UpdateProfit` redraw the figures.
 * `m_CurrentProductID` is what these steps share, so it has to be set before the slider may report
 * a change.
 */
#include "world/pricing/SettingPriceCanvas.h"

#include "foundation/helpers/Extensions.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "presentation/onboarding/OnboardingManager.h"
#include "world/catalogue/IDManager.h"
#include "world/displays/DisplaySlot.h"
#include "world/player/PlayerController.h"
#include "world/pricing/PriceManager.h"
#include "world/pricing/PriceTag.h"
#include "world/pricing/PricingInteraction.h"

namespace tb {

namespace {

constexpr float kCent = 0.01f;

void ShowMoney(Text& text, float amount) { text.SetText(Extensions::ToMoneyText(amount, text.FontSize())); }

} // namespace

void SettingPriceCanvas::Start() {
    m_PriceSliderPriceInput->onValueChanged.Connect(this, &SettingPriceCanvas::SetPrice);
    btnInCrease->onClick.Connect(this, &SettingPriceCanvas::OnClickButtonIncrease);
    btnReduce->onClick.Connect(this, &SettingPriceCanvas::OnClickButtonReduce);
}

bool SettingPriceCanvas::TakesCancel() const { return IsOpen() || m_ClosedFrame == Time::FrameCount(); }

void SettingPriceCanvas::OpenMenu(Ref<PriceTag> priceTag) {
    const DisplaySlot& slot = *priceTag->DisplaySlot();
    if (!slot.HasProduct())
        return CloseMenu(); // which hands back the controls that the button took
    m_CurrentPriceTag = priceTag;
    m_CurrentProductID = slot.ProductID();

    PriceManager& prices = *PriceManager::Instance();
    const ProductSO& product = *IDManager::Instance()->ProductSO(m_CurrentProductID);
    const float market = prices.MarketPrice(product.ID);
    m_ProductIcon->SetSprite(product.ProductIcon);
    m_ProductName->SetText(product.TempProductName());
    ShowMoney(*m_AvgCostText, prices.AverageCost(product.ID));
    m_CountProductText->SetText(std::to_string(slot.ProductCount()));
    m_MarketPriceText->SetText(ToText(market));

    // Setting the range can move the slider's value, and a handler still connected would then
    // store that value as the new product's price. It stays off until the range is in place.
    m_PriceSliderPriceInput->onValueChanged.Disconnect(this);
    // With a current cost of 8 and a market price of 10 the range is 6.99 to 20.01: from a tenth
    // of the market price below the cost up to twice the market price, with one more cent at
    // either end.
    m_PriceSliderPriceInput->SetRange(RoundToCents(prices.CurrentCost(product.ID) - market / 10 - kCent),
                                      RoundToCents(2 * market + kCent));
    m_PriceSliderPriceInput->onValueChanged.Connect(this, &SettingPriceCanvas::SetPrice);
    // -1 is no price, so the texts and the slider start from the selling price in force.
    UpdateProfit(-1);
    SetEnable(true);
    m_PricingInteraction->Begin(priceTag);
}

void SettingPriceCanvas::CloseMenu() { m_PricingInteraction->ClosePricingMenu(); }

void SettingPriceCanvas::SetEnable(bool enable) {
    m_Menu->SetActive(enable);
    PlayerController::Instance()->EnableController(!enable, true);
    if (enable)
        return;
    m_CurrentPriceTag = {};
    m_ClosedFrame = Time::FrameCount();
}

void SettingPriceCanvas::SetPrice(float input) {
    const float price = RoundToCents(input);
    PriceManager::Instance()->PriceSet({m_CurrentProductID, price});
    UpdateProfit(price);
    if (!OnboardingManager::IsAt(OnboardingManager::kSetPrice))
        return;
    Log::Info("{}SetPrice{}", ToText(price), ToText(PriceManager::Instance()->CurrentCost(m_CurrentProductID)));
    OnboardingManager::AdvanceFrom(OnboardingManager::kSetPrice);
}

void SettingPriceCanvas::UpdateProfit(float newPrice) {
    PriceManager& prices = *PriceManager::Instance();
    const float selling = prices.SellingPrice(m_CurrentProductID);
    Log::Info("{}newPrice{}", ToText(selling), ToText(newPrice));
    const float price = newPrice > 0 ? newPrice : selling;
    // A new price is used only above 0, so a negative value here is the stored selling price:
    // there is nothing to compute a profit from, and the slider stays where it is.
    if (price < 0) {
        m_PriceText->SetText("$-");
        m_ProfitText->SetText("$-");
        m_ProfitText->SetColor(kWhite);
        return;
    }
    const float profit = price - prices.AverageCost(m_CurrentProductID);
    ShowMoney(*m_PriceText, price);
    ShowMoney(*m_ProfitText, profit);
    m_ProfitText->SetColor(profit > 0 ? m_ProfitColor : profit < 0 ? m_LossColor : kWhite);
    // Puts the rounded price back on the slider. A set that notifies would call `SetPrice` again
    // from within itself.
    m_PriceSliderPriceInput->SetValueWithoutNotify(price);
}

void SettingPriceCanvas::OnClickButtonIncrease() {
    m_PriceSliderPriceInput->SetValue(m_PriceSliderPriceInput->Value() + kCent);
}

void SettingPriceCanvas::OnClickButtonReduce() {
    m_PriceSliderPriceInput->SetValue(m_PriceSliderPriceInput->Value() - kCent);
}

} // namespace tb
