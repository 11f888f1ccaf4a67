#pragma once

#include "management/computer/RowList.h"
#include "management/growth/SectionItems.h"

namespace tb {

class StorageDoor;

/// Lists the areas of one series that are not bought yet.
class SectionTab : public Component {
public:
    RowList<SectionItem> m_SectionItems;
    Ref<Object> m_PurchasedAllText;

protected:
    /// The ids run from 1 in buying order.
    void ListSections(int purchased, int total, Signal<int>& onPurchased);

private:
    void OnPurchasedSection(int id);
    void CheckSecitonsCount() { m_PurchasedAllText->SetActive(m_SectionItems.empty()); }
};

/// Sells the sales floor's sections.
class GrowthTab final : public SectionTab {
    void Start() override;
};

/// Sells the storage room, and after that its sections.
class StorageTab final : public SectionTab {
public:
    Ref<Object> m_LockedUI;
    Ref<Object> m_UnlockedUI;
    Ref<Text> m_CostText;
    Ref<Button> m_PurchaseButton;
    float m_Cost = 0;
    Ref<StorageDoor> m_Door;

    void Purchase();

private:
    void Start() override;

    bool& m_PurcasedStorage() const;
    void UpdateUI();
    void UpdatePurchaseButton();
    void CheckStorageSections();
};

} // namespace tb
