#include "world/boxes/BoxPlacingMode.h"

#include "world/boxes/Box.h"

namespace tb {

void BoxPlacingMode::OnOverlapBegin(Ref<Collider> other) {
    // The triggers that it hears of are zones kept clear of furniture, where a box may well stand.
    if (!m_Box->Racked() && !other->IsTrigger())
        IPlacingMode::OnOverlapBegin(other);
}

void BoxPlacingMode::PlacingMode(bool value, std::shared_ptr<Material> hologramMaterial) {
    IPlacingMode::PlacingMode(value, std::move(hologramMaterial));
    m_ProductsParent->SetActive(!value);
    if (m_Box->Product())
        m_IconCanvas->SetActive(!value && !m_Box->IsOpen());
}

} // namespace tb
