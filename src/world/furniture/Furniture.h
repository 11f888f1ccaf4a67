#pragma once

#include "world/furniture/Piece.h"

namespace tb {

struct FurnitureData;

/// A piece that holds nothing.
class Furniture final : public Piece {
public:
    InteractactableType Type() const override { return InteractactableType::FURNITURE; }

    /// Made from the present pose when it has none.
    const std::shared_ptr<FurnitureData>& Data();
    void SetData(std::shared_ptr<FurnitureData> data);

private:
    void OnPlaced() override;
    void OnPacked() override;

    std::shared_ptr<FurnitureData> m_Data;
};

} // namespace tb
