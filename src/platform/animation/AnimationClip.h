#pragma once

#include "platform/curves/Curve.h"

#include <memory>
#include <string>

namespace tb {

/// A motion of the objects below an animated one, each named by its path ("" is the object itself). Values add to the
/// pose that the builder gave: degrees of turn, metres of move, and a share of the scale (-1 shrinks to nothing).
struct AnimationClip {
    enum class Property { Turn, Move, Grow };
    using Keys = std::vector<Keyframes<Vec3>::Key>;

    struct Track {
        std::string path;
        Property property;
        Keyframes<Vec3> curve;
    };

    struct Event {
        float time;
        std::string name;
    };

    float length = 1; // seconds
    bool loops = false;
    std::vector<Track> tracks = {};
    std::vector<Event> events = {}; // in ascending order

    AnimationClip& Turn(std::string path, Keys keys) { return Add(std::move(path), Property::Turn, std::move(keys)); }
    AnimationClip& Move(std::string path, Keys keys) { return Add(std::move(path), Property::Move, std::move(keys)); }
    AnimationClip& Grow(std::string path, Keys keys) { return Add(std::move(path), Property::Grow, std::move(keys)); }
    AnimationClip& Raise(float time, std::string name) {
        events.push_back({time, std::move(name)});
        return *this;
    }

private:
    AnimationClip& Add(std::string path, Property property, Keys keys) {
        tracks.push_back({std::move(path), property, {std::move(keys), true}});
        return *this;
    }
};

} // namespace tb
