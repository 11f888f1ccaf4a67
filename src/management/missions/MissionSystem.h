#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

namespace tb {

class Text;

/// Four objectives that follow the tutorial, one at a time. They only guide: there is no reward.
class MissionSystem final : public Component {
public:
    struct Objective {
        Ref<Object> Canvas;
        Ref<Text> Counter;
        int Goal = 1;
    };

    Objective m_CheckoutObjective;
    Objective m_LicenseObjective;
    Objective m_ShelfObjective;
    Objective m_SecitonObjective;
    Color m_CompletedObjectiveTextColor;
    float m_CompletedObjectiveLifetime = 3; // seconds of real time

    bool CompletedCheckoutObjective() const;
    bool CompletedLicenseObjective() const;
    bool CompletedShelfObjective() const;
    bool CompletedSectionObjective() const;

    /// Starts the first that is not met, or switches the object off when all are.
    void LookForNewObjective();

private:
    void Start() override;

    void StartCheckoutObjective();
    void StartLicenseObjective();
    void StartShelfObjective();
    void StartSectionObjective();
    void OnCheckoutCompleted();
    void OnLicensePurchased();
    void OnShelfObjectiveCompleted();
    void OnSectionPurchased();
    /// Also shows the count.
    bool CheckIfObjectiveCompleted(const Objective& objective, int current);
    void OnObjectiveCompleted(Object& panel);
};

} // namespace tb
