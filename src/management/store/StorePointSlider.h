#pragma once

#include "platform/scene/Template.h"

namespace tb {

class Image;
class LocalizedText;

/// The level bar on the HUD. On a change of level it runs to its end before it starts on the new one.
class StorePointSlider final : public Component {
public:
    Ref<Image> m_StorePointSlider;
    Ref<LocalizedText> txtStoreLevel;
    Ref<LocalizedText> m_StoreLevelText; // takes the level
    Template m_StorePointIndicator;
    Ref<Object> m_IndicatorPosition;
    float m_FillSpeed = 1; // not read

private:
    void Start() override;

    void LoadStoreLevelInfo();
    void UpdateLevel();
    void UpdateBar();
    void StorePointChanged(int amount, bool added);
    void StoreLevelChanged(bool levelUp);
    Tween FillTo(float target);

    bool m_ChangingBarForNewLevel = false;
    Tween m_FillingTween;
};

} // namespace tb
