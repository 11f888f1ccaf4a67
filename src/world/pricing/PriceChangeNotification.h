#pragma once

#include "platform/core/Color.h"
#include "platform/drawing/Sprite.h"
#include "platform/scene/Template.h"

namespace tb {

class CanvasGroup;
class Image;
class Text;

/// One row of the notice: a product with an up or a down mark.
class DynamicPriceProduct final : public Component {
public:
    Ref<Text> m_ProductName;
    Ref<Image> m_IndicatorIcon;
    Sprite m_IncreasedPriceIcon;
    Sprite m_DecreasedPriceIcon;
    Color m_IncreasedPriceColor;
    Color m_DecreasedPriceColor;

    float FontSize() const;
    void Setup(std::string productName, bool increased);
};

/// Lists, at the start of a day, the products whose market cost has changed.
class PriceChangeNotification final : public Component {
public:
    Ref<CanvasGroup> m_NotificationWindow;
    Ref<DynamicPriceProduct> m_FirstProduct;
    Template m_Row; // of the further rows
    Ref<Object> m_Content;
    // Seconds of game time.
    float m_FadeInDuration = 0.3f;
    float m_WindowLifetime = 7;
    float m_FadeOutDuration = 0.5f;

    void ShowNotification(const std::vector<int>& products);

private:
    void Start() override;
    void DespawnRows();

    std::vector<Ref<DynamicPriceProduct>> m_DynamicPriceProducts;
};

} // namespace tb
