/*
 * Shows a timed window of products whenever PriceManager reports changed costs. The first product
 * uses a row that is always there, and the others use pooled rows, which are returned when the
 * window hides or a new notice replaces it.
 */
#include "world/pricing/PriceChangeNotification.h"

#include "foundation/helpers/Extensions.h"
#include "platform/scene/Pool.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "world/catalogue/IDManager.h"
#include "world/pricing/PriceManager.h"

namespace tb {

float DynamicPriceProduct::FontSize() const { return m_ProductName->FontSize(); }

void DynamicPriceProduct::Setup(std::string productName, bool increased) {
    m_ProductName->SetText(std::move(productName));
    m_IndicatorIcon->SetSprite(increased ? m_IncreasedPriceIcon : m_DecreasedPriceIcon);
    m_IndicatorIcon->SetColor(increased ? m_IncreasedPriceColor : m_DecreasedPriceColor);
}

void PriceChangeNotification::Start() {
    PriceManager::Instance()->onCostsChanged.Connect(this, &PriceChangeNotification::ShowNotification);
}

void PriceChangeNotification::ShowNotification(const std::vector<int>& products) {
    if (products.empty())
        return;
    // The last notice may still be open, and its rows would otherwise stay above the new ones.
    DespawnRows();
    for (const int& id : products) {
        Ref<DynamicPriceProduct> row = m_FirstProduct;
        // Compares addresses, not ids, so exactly one element takes the fixed row. That row stays
        // out of the list and is never despawned.
        if (&id != &products.front())
            row = m_DynamicPriceProducts.emplace_back(Pool::Spawn<DynamicPriceProduct>(m_Row, m_Content));
        row->Setup(IDManager::Instance()->ProductSO(id)->ComplexName(row->FontSize()),
                   PriceManager::Instance()->DidPriceIncreased(id));
    }
    const auto hide = [this] {
        DespawnRows();
        m_NotificationWindow->Owner().SetActive(false);
    };
    Extensions::OpenAnimation(m_NotificationWindow, m_FadeInDuration, m_FadeOutDuration, m_WindowLifetime, hide, false);
}

void PriceChangeNotification::DespawnRows() {
    // The member is emptied before the loop, so no despawned row stays listed and a second call
    // finds nothing to return.
    for (const Ref<DynamicPriceProduct>& row : std::exchange(m_DynamicPriceProducts, {}))
        Pool::Despawn(row->Owner());
}

} // namespace tb
