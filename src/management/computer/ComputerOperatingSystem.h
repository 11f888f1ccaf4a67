#pragma once

#include "management/computer/Apps.h"

namespace tb {

/// The desktop. It starts on the app that was opened last.
class ComputerOperatingSystem final : public Component {
public:
    std::vector<Ref<BaseWindow>> m_AppWindows;
    std::vector<ChoiceLook> m_AppIcons;

    /// A name that no window bears opens the market. The other windows stay open behind it.
    void OpenApp(std::string appName);
    void CloseApp(const std::string& appName);
    Ref<BaseWindow> GetAppWindowByName(const std::string& appName) const;
    void checkChooseApp(const std::string& appName) { Highlight(m_AppIcons, appName); }

private:
    void Start() override;

    Ref<BaseWindow> m_CurrentWindow;
};

} // namespace tb
