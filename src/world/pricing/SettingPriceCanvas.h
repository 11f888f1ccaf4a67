#pragma once

#include "platform/core/Color.h"
#include "platform/scene/SceneSingleton.h"

namespace tb {

class Button;
class Image;
class LocalizedText;
class PriceTag;
class PricingInteraction;
class Slider;
class Text;

/// The price menu. Every change of its slider sets the price at once.
class SettingPriceCanvas final : public SceneSingleton<SettingPriceCanvas> {
public:
    Ref<PricingInteraction> m_PricingInteraction;
    Ref<Object> m_Menu;
    Ref<Image> m_ProductIcon;
    Ref<Text> m_ProductName;
    Ref<Text> m_AvgCostText;
    Ref<LocalizedText> m_MarketPrice; // the caption of the next
    Ref<Text> m_MarketPriceText;
    Ref<Text> m_ProfitText;
    Color m_ProfitColor;
    Color m_LossColor;
    Ref<Text> m_PriceText;
    Ref<Text> m_CountProductText;
    Ref<Slider> m_PriceSliderPriceInput;
    Ref<Button> btnInCrease;
    Ref<Button> btnReduce;

    bool IsOpen() const { return m_Menu->ActiveSelf(); }
    /// Also in the frame in which it closed: the cancel that closed it must not go on to pause the game.
    bool TakesCancel() const;
    void OpenMenu(Ref<PriceTag> priceTag);
    void CloseMenu();
    void SetEnable(bool enable);

    void SetPrice(float input);
    /// Without a price above 0, it shows the selling price.
    void UpdateProfit(float newPrice);
    void OnClickButtonIncrease();
    void OnClickButtonReduce();

private:
    void Start() override;

    Ref<PriceTag> m_CurrentPriceTag;
    int m_CurrentProductID = 0;
    long m_ClosedFrame = -1;
};

} // namespace tb
