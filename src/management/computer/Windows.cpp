/*
 * Brings windows to the front by sibling order and switches tabs, where an unmatched name hides
 * them all.
 */
#include "management/computer/Windows.h"

namespace tb {

void BaseWindow::Open() {
    Owner().SetAsLastSibling();
    Owner().SetActive(true);
}

void TabManager::OpenTab(const std::string& tabName) {
    for (const Ref<WindowTab>& tab : m_Tabs)
        tab->Owner().SetActive(tab->TabName == tabName);
}

} // namespace tb
