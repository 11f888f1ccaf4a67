#pragma once

#include "platform/core/OrderedMap.h"
#include "platform/scene/SceneSingleton.h"
#include "platform/scene/Template.h"

namespace tb {

class HintLine;
class InputActionName;

/// The key of a hint line.
enum class InputActionID { USE, USE_HOLD, TAKE, APPROVE, CANCEL, DROP, THROW, SCROLL, CLOSE, SELL, OPENCLOSE };

/// The lines under the aim dot that say what can be done, at most one for each action, and the two hand icons.
class InteractionHintsManager final : public SceneSingleton<InteractionHintsManager> {
public:
    /// The string table of the hints and of the action buttons' labels.
    static constexpr const char* kTable = "Hints";

    Ref<InputActionName> m_InputActionName;
    Ref<Object> m_HintsWindow;
    Ref<Object> m_HintHand;
    Template m_HintTextPrefab;
    Ref<Object> handStoreStatus;

    void AddHint(InputActionID actionID, const std::string& actionName, const std::string& localizationEntryKey);
    void AddHinBoxCount(InputActionID actionID, const std::string& actionName, const std::string& localizationEntryKey,
                        int count);
    void UpdateBoxCount(int value);
    void RemoveHint(InputActionID actionID);
    void Clear();
    void ShowHand(bool enable) { m_HintHand->SetActive(enable); }
    void ShowHandStatusSign(bool enable) { handStoreStatus->SetActive(enable); }

private:
    void UpdateVisibility() { m_HintsWindow->SetActive(!Hints.empty()); }

    OrderedMap<InputActionID, Ref<HintLine>> Hints;
};

} // namespace tb
