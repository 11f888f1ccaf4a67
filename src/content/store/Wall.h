#pragma once

#include "platform/drawing/MeshKit.h"
#include "platform/scene/Object.h"

namespace tb {

/// A strip of a wall's face. It begins where the one before it ends.
struct Band {
    float top;
    Finish finish;
    float relief = 0; // metres that it stands out
};

using WallStyle = std::vector<Band>;

const WallStyle& SalesFloorStyle();
const WallStyle& StorageStyle();

/// A straight wall of the store. Its own coordinates are the distance along its axis and the height.
struct Wall {
    enum class Along { X, Z };

    Along along;
    float at; // its z when it runs along x, else its x
    float from;
    float to;
    /// In order along the wall. One that starts at the floor is a doorway; the others are glazed.
    std::vector<Rect> openings = {};

    /// `side` is 1 for the face towards +z or +x, and -1 for the other.
    PartPose OnFace(float side, Vec2 point, float lift = 0) const;
    /// The box through the wall over that part of it.
    Bounds Through(Rect part, float thickness) const;

    void Clad(MeshKit& kit, float side, const WallStyle& style) const;
    void FrameOpenings(MeshKit& kit, Color color) const;
    /// Gives the object the wall's colliders, and the shade along its foot.
    void Raise(Object& object) const;
};

} // namespace tb
