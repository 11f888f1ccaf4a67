#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tb {

/// A mono sound, known by its name. Its samples, in -1..1, are made when it is first prepared for a real device.
struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    std::function<std::vector<float>()> generate;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

inline AudioClipPtr MakeAudioClip(std::string name, int sampleRate, std::function<std::vector<float>()> generate) {
    return std::make_shared<const AudioClip>(std::move(name), sampleRate, std::move(generate));
}

} // namespace tb
