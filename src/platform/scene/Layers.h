#pragma once

#include <cstdint>
#include <initializer_list>

namespace tb {

/// What an object's colliders count as, for rays and overlap tests.
enum class Layer : std::uint8_t {
    Default,       // walls and other scenery
    IgnoreRaycast, // whatever the player carries or moves
    Ground,        // floors, pavement and road
    Player,
    Character,    // customers, staff and pedestrians
    Interactable, // switches, signs, labels, price tags
    Furniture,
    Box,
    DisplaySlot,
    RackSlot,
    TrashBin,
    Product, // on a checkout belt
    Money,
    Placement, // volumes that only matter while something is being placed
    Vehicle,
};

class LayerMask {
public:
    constexpr LayerMask() = default;
    constexpr LayerMask(Layer layer) : m_Bits(1u << unsigned(layer)) {}
    constexpr LayerMask(std::initializer_list<Layer> layers) {
        for (Layer layer : layers)
            m_Bits |= LayerMask(layer).m_Bits;
    }

    static constexpr LayerMask All() { return FromBits(~0u); }
    constexpr LayerMask Without(LayerMask other) const { return FromBits(m_Bits & ~other.m_Bits); }
    constexpr bool Has(Layer layer) const { return (m_Bits & LayerMask(layer).m_Bits) != 0; }

private:
    static constexpr LayerMask FromBits(std::uint32_t bits) {
        LayerMask mask;
        mask.m_Bits = bits;
        return mask;
    }

    std::uint32_t m_Bits = 0;
};

} // namespace tb
