/*
 * Opens and closes the desktop's windows by name and keeps the dock's mark on the one in front.
 * The name last opened is kept in Variable, from where Start reads it.
 */
#include "management/computer/ComputerOperatingSystem.h"

#include "presentation/audio/Variable.h"

namespace tb {

void ComputerOperatingSystem::Start() { OpenApp(Variable::appNameComputer()); }

void ComputerOperatingSystem::OpenApp(std::string appName) {
    // The fallback replaces the name itself, so the market is also what gets stored and marked.
    if (!GetAppWindowByName(appName))
        appName = "Market";
    Variable::SetAppNameComputer(appName);
    m_CurrentWindow = GetAppWindowByName(appName);
    m_CurrentWindow->Open();
    checkChooseApp(appName);
}

void ComputerOperatingSystem::CloseApp(const std::string& appName) {
    if (const Ref<BaseWindow> window = GetAppWindowByName(appName))
        window->Close();

    // The dock marks whichever window that leaves in front.
    m_CurrentWindow = nullptr;
    // The highest sibling index among the active windows wins: of open windows at 1 and 4, the one
    // at 4. With none open the name is empty.
    for (const Ref<BaseWindow>& window : m_AppWindows) {
        const bool inFront =
            !m_CurrentWindow || window->Owner().SiblingIndex() > m_CurrentWindow->Owner().SiblingIndex();
        if (window->Owner().ActiveSelf() && inFront)
            m_CurrentWindow = window;
    }
    checkChooseApp(m_CurrentWindow ? m_CurrentWindow->WindowName : "");
}

Ref<BaseWindow> ComputerOperatingSystem::GetAppWindowByName(const std::string& appName) const {
    const auto found = std::ranges::find(m_AppWindows, appName, &BaseWindow::WindowName);
    return found == m_AppWindows.end() ? nullptr : *found;
}

} // namespace tb
