#pragma once

#include "platform/core/Color.h"
#include "platform/physics/Collider.h"

namespace tb {

class MeshRenderer;
struct Material;

/// The base of whatever can be carried and placed. It tracks what the object's colliders overlap while they are
/// triggers, and shows the object as a green or red hologram while it is being placed.
class IPlacingMode : public Component, public IOverlapListener {
public:
    std::vector<Ref<MeshRenderer>> m_Renderers;
    /// Colliders on objects with these tags never block.
    std::vector<std::string> m_ExcludeTag;

    virtual bool AvailablePosition();
    void OnOverlapBegin(Ref<Collider> other) override;
    void OnOverlapEnd(Ref<Collider> other) override;
    virtual void PlacingMode(bool value, std::shared_ptr<Material> hologramMaterial);

    void SetHologramColor(Color color);
    /// Forgets every overlap, or only those whose collider is gone or inactive.
    void ClearTriggers(bool force);
    void SaveDefaultMaterials();
    void UpdateHologramColor();

protected:
    // A derived class that overrides one of these calls it too.
    void Start() override { SaveDefaultMaterials(); }
    void OnDisable() override;

    bool m_PlacingMode = false;
    /// Clear it to show red on a spot that is free but unsuitable.
    bool m_OverrideAvailability = true;
    std::vector<Ref<Collider>> m_Triggers;
    bool furniturePlacingMode = false;

private:
    bool Ignores(const Collider& other) const;
    void ShowMaterials(const std::shared_ptr<Material>& hologramMaterial);

    std::vector<std::shared_ptr<Material>> m_DefaultMaterials;
    std::shared_ptr<Material> m_Hologram;
};

} // namespace tb
