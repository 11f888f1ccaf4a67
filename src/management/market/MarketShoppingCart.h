#pragma once

#include "foundation/records/BusinessRecords.h"
#include "management/computer/RowList.h"
#include "management/market/CartItem.h"
#include "platform/core/Color.h"

namespace tb {

class Button;

/// The open order, which is part of the save. Buying it pays, books the costs and has it delivered at once.
class MarketShoppingCart final : public Component {
public:
    using CartData = tb::CartData;

    struct ShippingCost {
        glm::ivec2 ItemCount;
        float ShippingPrice = 0;
    };

    RowList<CartItem> m_CartItems;
    std::vector<ShippingCost> m_ShippingCosts; // not read: shipping is free
    int m_MaxItemCount = 10;                   // boxes and pieces together
    int m_StorePointPerEachItemPurchased = 0;
    int m_LatestTimeForOrdering = 9;
    bool m_AM = false;

    Ref<Object> m_CartWindow;
    std::vector<Ref<Text>> m_OrderTotalTexts;
    std::vector<Ref<Text>> m_TotalPriceTexts; // coloured by whether the money is enough
    Ref<Text> totalPriceText;
    Ref<Text> CurrentShippingCostText;
    Ref<Text> m_BalanceText;
    Ref<Text> m_RemainingMoneyText;
    Ref<Text> m_CartItemCountText;
    Ref<Button> m_PurchaseButton;
    Ref<Object> m_CartMaxedIndicator;
    Ref<Object> m_ClosedMarketText;
    Ref<Object> m_EmptyText;
    Color m_EnoughMoneyTextColor;
    Color m_NotEnoughMoneyTextColor;

    int ItemCountInCart() const;
    int ExcessItemsCount() const { return ItemCountInCart() - m_MaxItemCount; }
    float CurrentShippingCost() const { return 0; }
    bool TooLateToOrderGoods() const;
    void SetEnableCartWindow(bool enable) { m_CartWindow->SetActive(enable); }
    void SetCloseMarket(bool closed);
    /// Whether the cart is over its cap or, before an addition, at it. If so, it also shows the notice.
    bool CartMaxed(bool willBeAddedMore);

    /// Adds as much as fits; true when that is all of it.
    bool TryAddProduct(ItemQuantity salesItem, SalesType salesType);
    void AddProduct(const ItemQuantity& salesItem, SalesType salesType);
    void RemoveProduct(const ItemQuantity& productData, SalesType salesType);
    void Purchase();
    void Clear() { CleanCart(); }
    void UpdateTotalPrice();

private:
    using Lines = std::vector<std::shared_ptr<ItemQuantity>>;

    void OnCreate() override;
    // The app reopens on its first tab, which the cart would cover.
    void OnEnable() override { SetEnableCartWindow(false); }
    void Start() override;

    void Restore(SalesType salesType, const Lines& saved);
    Lines& LinesOf(SalesType salesType) const;
    Ref<CartItem> RowOf(int id, SalesType salesType) const;
    float SumOf(SalesType salesType, float start = 0) const;
    float AmountDue() const { return m_OrderTotalPrice + CurrentShippingCost(); }
    bool HoldsDisplay() const;
    void UpdateUI();
    void UpdateBalance();
    void UpdateAverageCosts() const;
    void BookCosts() const;
    void CleanCart();
    void TimeCheck() { SetCloseMarket(TooLateToOrderGoods()); }
    void OnCostsChanged();

    std::shared_ptr<CartData> m_CartData;
    float m_OrderTotalPrice = 0;
    bool m_MarketClosed = false;
};

} // namespace tb
