#pragma once

#include "management/computer/Windows.h"

namespace tb {

/// The two looks of a button that is one of several choices.
struct ChoiceLook {
    std::string name;
    Ref<Object> imgDefault;
    Ref<Object> imgChoose;
};

/// Gives the one with that name its chosen look, and the others their default.
void Highlight(const std::vector<ChoiceLook>& choices, const std::string& name);

/// An app whose buttons switch its tabs. It opens on the first.
class TabbedApp : public Component {
public:
    Ref<TabManager> m_Tabs;
    std::vector<ChoiceLook> m_TabButtons;

    void Choose(const std::string& tabName);

private:
    void OnEnable() override { Choose(m_TabButtons.at(0).name); }
};

class MarketApp final : public TabbedApp {
public:
    void OnclickProducts() { Choose("Products"); }
    void OnclickFurnitures() { Choose("Furniture"); }
};

class ManagetmentApp final : public TabbedApp {
public:
    void OnclickLicense() { Choose("Licences"); }
    void OnclickGrowth() { Choose("Growth"); }
    void OnclickServices() { Choose("Services"); }
};

class BankApp final : public TabbedApp {
public:
    static constexpr float kReward = 10;

    /// Asks for a video, and pays the reward if it is watched.
    void OnclickReward();
};

} // namespace tb
