#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

namespace tb {

class Button;
class LocalizedText;
class SectionSeries;
class Text;
struct AreaSO;

/// An area for sale. Its button works while the store has the level, the area before it and the money.
class SectionItem : public Component {
public:
    // Each localized text takes one number. The first room counts as section 1, so the section with id n is n + 1.
    Ref<LocalizedText> m_SectionName;
    Ref<Text> m_CostText;
    Ref<Text> m_RentText; // optional
    Ref<LocalizedText> m_RequiredLevelLocalizedText;
    Ref<Text> m_RequiredLevelText;
    Ref<LocalizedText> m_RequiredSectionLocalizedText;
    Ref<Text> m_RequiredSectionText;
    Color m_ReachedRequiredStoreLevelColor;
    Color m_NotReachedRequiredStoreLevelColor;
    Ref<Button> m_PurchaseButton;

    int ID() const;
    void Setup(int sectionID);
    void CheckRequirements();
    void Purchase();

private:
    virtual const AreaSO* Find(int sectionID) const = 0;
    virtual int PurchasedCount() const = 0;
    virtual SectionSeries& Series() const = 0;
    virtual Signal<int>& OnPurchased() const = 0;

    bool m_ReachedRequiredStoreLevel() const;
    bool m_ReachedRequiredSection() const;
    bool CanPurchase() const;
    void UpdatePurchaseButton();
    void OnStoreLevelChanged(bool increase);

    const AreaSO* m_Section = nullptr;
};

/// A part of the sales floor.
class GrowthSectionItem final : public SectionItem {
    const AreaSO* Find(int sectionID) const override;
    int PurchasedCount() const override;
    SectionSeries& Series() const override;
    Signal<int>& OnPurchased() const override;
};

/// A part of the storage room.
class StorageSectionItem final : public SectionItem {
    const AreaSO* Find(int sectionID) const override;
    int PurchasedCount() const override;
    SectionSeries& Series() const override;
    Signal<int>& OnPurchased() const override;
};

} // namespace tb
