#pragma once

#include "platform/ui/Control.h"

namespace tb {

/// A number chosen along a horizontal track.
class Slider final : public Control {
public:
    explicit Slider(float min = 0, float max = 1) : m_Min(min), m_Max(max), m_Value(min) {}

    Ref<UiRect> m_Track; // the length that the value spans; the other two are its children
    Ref<UiRect> m_Fill;
    Ref<UiRect> m_Handle;
    bool m_WholeNumbers = false;
    Signal<float> onValueChanged;

    float MinValue() const { return m_Min; }
    float MaxValue() const { return m_Max; }
    void SetRange(float min, float max);
    float Value() const { return m_Value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

private:
    void OnCreate() override { SetValueWithoutNotify(m_Value); }
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerDrag(const Pointer& pointer) override;
    bool KeepsDrag() const override { return true; }
    void Follow(const Pointer& pointer);

    float m_Min;
    float m_Max;
    float m_Value;
};

} // namespace tb
