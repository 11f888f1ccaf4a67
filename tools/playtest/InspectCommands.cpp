/*
 * Reports on the running game as JSON. One command lists the objects that carry a component of a
 * given class, and the other sums up timing, drawing, allocations and memory.
 */
#include "platform/core/TypeName.h"
#include "platform/scene/Scenes.h"
#include "playtest/Commands.h"

#include <unistd.h>

#include <fstream>
#include <numeric>

namespace tb {
namespace {

// The first two fields of statm are the total and resident sizes in pages: 25600 resident pages of
// 4096 bytes make 100. If the file cannot be opened, both stay 0.
double ResidentMegabytes() {
    long size = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// Answers 0 when nothing was counted, which keeps a division by zero out of the JSON.
double Per(double total, double count) { return count > 0 ? total / count : 0; }

} // namespace

Json FindCommand(Playtest&, std::string_view className) {
    Json objects = Json::array();
    for (const Ref<Component>& found : Scenes::FindAll<Component>(Inactive::Include)) {
        const Component& component = *found;
        const std::string name = TypeName(typeid(component));
        // The full name matches, or its last part: InteractButton finds Veltro::InteractButton,
        // but Button does not, because of the colons. An object with two matching components is
        // listed twice.
        if (name != className && !name.ends_with("::" + std::string(className)))
            continue;
        const Object& object = component.Owner();
        const Vec3 at = object.Position();
        const Vec3 turned = object.EulerAngles(); // pitch, yaw and roll in 0..360
        objects.push_back({{"path", object.Path()},
                           {"active", object.ActiveInHierarchy()},
                           {"position", {at.x, at.y, at.z}},
                           {"rotation", {turned.x, turned.y, turned.z}}});
    }
    return {{"objects", objects}};
}

Json StatsCommand(Playtest& game, std::string_view) {
    Playtest::Figures figures = game.TakeFigures();
    std::vector<float>& times = figures.simMs;
    // The percentile below needs sorted times: of 200, it takes index 198, the second longest.
    std::ranges::sort(times);
    return {{"frames", figures.frames},
            {"simMsMean", Per(std::accumulate(times.begin(), times.end(), 0.0), double(times.size()))},
            {"simMsP99", times.empty() ? 0 : times[times.size() * 99 / 100]},
            {"renderMsMean", Per(figures.renderMs, figures.drawnFrames)},
            {"drawCalls", figures.drawCalls},
            {"triangles", figures.triangles},
            {"allocationsPerFrame", Per(double(figures.allocations), double(figures.frames))},
            {"objects", Scenes::ObjectCount()},
            {"residentMb", ResidentMegabytes()}};
}

} // namespace tb
