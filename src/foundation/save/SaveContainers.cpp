/*
 * Passes the save and load steps to each display, whose slots hold their contents as maps and
 * lists.
 */
#include "foundation/save/SaveContainers.h"

namespace tb {

void SaveContainers::ProgressionContainer::OnSaveData() {
    for (const auto& display : *DisplayDatas)
        display->OnSaveData();
}

void SaveContainers::ProgressionContainer::OnLoadData() {
    for (const auto& display : *DisplayDatas)
        display->OnLoadData();
}

} // namespace tb
