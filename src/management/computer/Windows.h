#pragma once

#include "platform/scene/Component.h"

namespace tb {

/// A window of the computer's desktop.
class BaseWindow : public Component {
public:
    std::string WindowName;

    /// Also brings it to the front.
    void Open();
    void Close() { Owner().SetActive(false); }
};

class AppWindow final : public BaseWindow {};

/// One page of a window.
class WindowTab final : public Component {
public:
    std::string TabName;
};

/// Shows one of the tabs below it at a time.
class TabManager final : public Component {
public:
    void OpenTab(const std::string& tabName);

private:
    void OnCreate() override { m_Tabs = Owner().GetAllInChildren<WindowTab>(Inactive::Include); }

    std::vector<Ref<WindowTab>> m_Tabs;
};

} // namespace tb
