#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Object.h"

#include <optional>

namespace tb {

enum class HairStyle { Short, Long, Bun, Curly, Cap };

struct Appearance {
    Color skin;
    Color hair;
    HairStyle hairStyle = HairStyle::Short;
    Color top;
    Color trousers;
    float height = 1; // as a share of 1.7 m
    std::optional<Color> apron = {};

    /// One of the townspeople; a number always gives the same one.
    static Appearance OfTownsperson(int number);
};

/// A jointed person. All figures share their meshes and differ by tint, so a crowd costs no more draw calls than one.
struct Figure {
    // The joints, as paths below `model`. At rest every limb hangs straight down.
    static constexpr const char* kHips = "Hips";
    static constexpr const char* kChest = "Hips/Chest";
    static constexpr const char* kHead = "Hips/Chest/Head";
    static constexpr const char* kLeftArm = "Hips/Chest/Left Arm";
    static constexpr const char* kRightArm = "Hips/Chest/Right Arm";
    static constexpr const char* kLeftForearm = "Hips/Chest/Left Arm/Forearm";
    static constexpr const char* kRightForearm = "Hips/Chest/Right Arm/Forearm";
    static constexpr const char* kLeftLeg = "Hips/Left Leg";
    static constexpr const char* kRightLeg = "Hips/Right Leg";
    static constexpr const char* kLeftShin = "Hips/Left Leg/Shin";
    static constexpr const char* kRightShin = "Hips/Right Leg/Shin";

    Object& model;

    /// Adds the child "Model", standing on the root's origin and facing +z.
    static Figure Add(Object& root, const Appearance& look);
    /// An empty object at the right wrist, with +y along the fingers.
    Object& AddRightHand() const;
    Object& AddShoppingBag() const;
};

} // namespace tb
