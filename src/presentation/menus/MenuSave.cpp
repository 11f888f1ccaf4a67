/*
 * Treats a missing save manager as success, so leaving the store isn't blocked, and plays the
 * indicator only after a successful save.
 */
#include "presentation/menus/MenuSave.h"

#include "foundation/save/SaveManager.h"
#include "foundation/save/SavingCanvas.h"

namespace tb {

bool SaveFromMenu() {
    const Ref<SaveManager> save = SaveManager::Instance();
    if (!save)
        return true;
    if (!save->Save())
        return false;
    SavingCanvas::Instance()->PlaySavingIndicator();
    return true;
}

} // namespace tb
