#pragma once

#include "playtest/Hands.h"

namespace tb {

class MarketShoppingCart;
class StorageTab;
struct ChoiceLook;

/// Works the store's computer. Each operation sits down at it first if need be, and opens the app and tab it needs.
class Desk {
public:
    explicit Desk(Hands& hands);

    bool IsMarketClosed() const;
    float StorageRoomCost() const;

    void Leave();

    /// One box of each product, as many as the cart takes.
    void Order(const std::vector<int>& productIDs);
    void OrderFurniture(int furnitureID);
    /// Those that the money covers.
    void PayBills();
    void BuyLicence(int id);
    void BuySection(int id);
    void BuyStorageRoom();
    void BuyStorageSection(int id);
    void HireCashier();
    void HireRestocker();

private:
    void SitDown();
    /// Brings the page that holds this component to the front.
    template <class Page> Page& Open();
    template <class Page> void BuyArea(int id);
    template <class Card> void Hire();
    void Choose(const std::vector<ChoiceLook>& choices, const std::string& name);
    void ScrollTo(Object& control);
    void Press(Object& control);
    void AddToCart(const Component& catalogue, int id);
    void OpenCart();
    template <class Page> Page& OpenWithEmptyCart();
    void PayForCart();

    Hands& m_Hands;
    Ref<MarketShoppingCart> m_Cart;
    Ref<StorageTab> m_StorageTab;
};

} // namespace tb
