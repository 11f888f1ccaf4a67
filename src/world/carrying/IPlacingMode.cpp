/*
 * Keeps a list of the colliders that overlap the object and tells from it whether the spot is
 * free. The overlap callbacks update the list, and while the object is being placed they also
 * recolour the hologram material. PlacingMode swaps the renderers between the hologram and their
 * own materials, so those must be recorded before the first swap.
 */
#include "world/carrying/IPlacingMode.h"

#include "platform/drawing/MeshRenderer.h"

namespace tb {
namespace {

constexpr Color kBlocked{1, 0, 0};
constexpr Color kFree{0, 1, 0};

} // namespace

bool IPlacingMode::AvailablePosition() {
    // Colliders that are gone or switched off are dropped first, so they can't keep a free spot
    // blocked.
    ClearTriggers(false);
    return m_Triggers.empty();
}

bool IPlacingMode::Ignores(const Collider& other) const {
    return std::ranges::find(m_ExcludeTag, other.Owner().Tag()) != m_ExcludeTag.end();
}

void IPlacingMode::OnOverlapBegin(Ref<Collider> other) {
    if (Ignores(*other))
        return;
    if (std::ranges::find(m_Triggers, other) == m_Triggers.end())
        m_Triggers.push_back(other);
    if (m_PlacingMode)
        UpdateHologramColor();
}

void IPlacingMode::OnOverlapEnd(Ref<Collider> other) {
    if (std::erase(m_Triggers, other) > 0 && m_PlacingMode)
        UpdateHologramColor();
}

void IPlacingMode::PlacingMode(bool value, MaterialPtr hologramMaterial) {
    SaveDefaultMaterials();
    ClearTriggers(false);
    if (value == m_PlacingMode)
        return;
    m_PlacingMode = value;
    ShowMaterials(value ? hologramMaterial : nullptr);
    if (value)
        UpdateHologramColor();
}

void IPlacingMode::ShowMaterials(const MaterialPtr& hologramMaterial) {
    m_Hologram = hologramMaterial;
    // Materials and renderers pair up by index, so m_Renderers must keep its order and not shrink
    // once the materials are saved.
    for (std::size_t i = 0; i < m_DefaultMaterials.size(); ++i) {
        if (m_Renderers[i])
            m_Renderers[i]->SetMaterial(m_Hologram ? m_Hologram : m_DefaultMaterials[i]);
    }
}

void IPlacingMode::SetHologramColor(Color color) {
    if (m_Hologram)
        m_Hologram->color = color.WithAlpha(0);
}

void IPlacingMode::UpdateHologramColor() {
    // Green needs both an empty list and the override left on; an overlap shows red whatever the
    // override says.
    SetHologramColor(m_Triggers.empty() && m_OverrideAvailability ? kFree : kBlocked);
}

void IPlacingMode::ClearTriggers(bool force) {
    std::erase_if(m_Triggers, [force](const Ref<Collider>& other) {
        return force || !other || !other->Owner().ActiveInHierarchy();
    });
}

void IPlacingMode::SaveDefaultMaterials() {
    if (!m_DefaultMaterials.empty())
        return;
    for (const Ref<MeshRenderer>& renderer : m_Renderers)
        m_DefaultMaterials.push_back(renderer->Material());
}

void IPlacingMode::OnDisable() {
    m_Triggers.clear();
    m_PlacingMode = false;
    m_OverrideAvailability = true;
    if (m_Hologram)
        ShowMaterials(nullptr); // or the pool would hand out a hologram
}

} // namespace tb
