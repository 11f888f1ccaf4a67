/*
 * Answers with the save of the running scene, as the save format writes it, without running a
 * frame.
 */
#include "foundation/save/SaveFormat.h"
#include "foundation/save/SaveManager.h"
#include "playtest/Commands.h"

namespace tb {

Json StateCommand(Playtest&, std::string_view) {
    if (!SaveManager::Instance())
        throw PlaytestError("This scene holds no save");
    return {{"state", SaveFormat::Write(*SaveManager::Instance())}};
}

} // namespace tb
