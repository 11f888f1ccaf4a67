#pragma once

#include "platform/core/Color.h"
#include "platform/core/OrderedMap.h"

namespace tb {

/// A place on a 2D skeleton that shows one picture.
struct SkeletonSlot {
    std::string name;
    Color color;
    std::string attachment; // the picture's name; empty shows nothing
};

struct Skin {
    std::string name;
    OrderedMap<std::string, std::string> attachments; // by slot

    void AddSkin(const Skin& other) {
        for (const auto& [slot, attachment] : other.attachments)
            attachments[slot] = attachment;
    }
};

/// What all copies of one skeleton share.
struct SkeletonData {
    std::vector<SkeletonSlot> setupPose;
    std::vector<Skin> skins;
    OrderedMap<std::string, float> animations; // the seconds that each lasts

    const Skin& FindSkin(const std::string& name) const {
        const auto skin = std::ranges::find(skins, name, &Skin::name);
        if (skin == skins.end())
            throw std::out_of_range("Skin not found: " + name);
        return *skin;
    }
};

} // namespace tb
