#pragma once

#include "world/carrying/IPlacingMode.h"

namespace tb {

class FurnitureBox;

/// A furniture box as a hologram: its icon hides meanwhile.
class FurnitureBoxPlacingMode final : public IPlacingMode {
public:
    Ref<Object> m_IconCanvas;
    Ref<FurnitureBox> m_Box;

    void PlacingMode(bool value, std::shared_ptr<Material> hologramMaterial) override {
        IPlacingMode::PlacingMode(value, std::move(hologramMaterial));
        m_IconCanvas->SetActive(!value);
    }
};

} // namespace tb
