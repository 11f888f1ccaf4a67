#pragma once

#include "world/carrying/IPlacingMode.h"

namespace tb {

class Box;

/// A product box as a hologram: its contents and its icon hide meanwhile.
class BoxPlacingMode final : public IPlacingMode {
public:
    Ref<Object> m_ProductsParent;
    Ref<Object> m_IconCanvas;
    Ref<Box> m_Box;

    void OnOverlapBegin(Ref<Collider> other) override;
    void PlacingMode(bool value, std::shared_ptr<Material> hologramMaterial) override;
    void ClearTriggers() { IPlacingMode::ClearTriggers(true); }
};

} // namespace tb
