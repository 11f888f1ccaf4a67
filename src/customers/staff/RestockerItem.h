/*
 * Declares the hiring card that adds a storage goal and a rack goal to the terms in StaffItem.
 */
#pragma once

#include "customers/staff/StaffItem.h"

namespace tb {

struct RestockerSO;

/// A restocker's hiring card.
class RestockerItem final : public StaffItem {
public:
    // Must be set before Start, which reads it without a test; so do the goals and both buttons'
    // handlers.
    const RestockerSO* m_RestockerSetup = nullptr;
    Ref<LocalizedText> m_RestockerName;
    Ref<LocalizedText> m_LocalizedStorageObjectiveText;
    Ref<LocalizedText> m_LocalizedRackObjectiveText;

    bool PurchasedRack() const;
    void Hire() override;
    void Fire() override;

private:
    void Start() override;
    bool GoalsMet() const override;
    void UpdateStorageObjective();
    void UpdateRackObjective();
};

} // namespace tb
