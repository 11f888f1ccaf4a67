/*
 * Works out how many equal items fit a room and spreads a given number evenly over its floor.
 */
#include "content/catalogue/Packing.h"

namespace tb {
namespace {

// The small addition lets a ratio of 2.99999 count as 3.
glm::ivec3 MostAlongEachAxis(Vec3 item, Vec3 room) { return glm::floor(room / item + 0.0001f); }

int DivideRoundingUp(int count, int by) { return (count + by - 1) / by; }

} // namespace

int Packing::Capacity(Vec3 item, Vec3 room) {
    const glm::ivec3 most = MostAlongEachAxis(item, room);
    return most.x * most.y * most.z;
}

std::optional<Packing> Packing::Fit(int count, Vec3 item, Vec3 room) {
    if (count < 1 || count > Capacity(item, room))
        return std::nullopt;
    const glm::ivec3 most = MostAlongEachAxis(item, room);
    // 14 items where 4 x 3 fit on a layer need 2 layers of 7. Then 4 columns by 2 rows leave one
    // place empty and 3 by 3 leave two, so 4 x 2 wins.
    const int perLayer = DivideRoundingUp(count, DivideRoundingUp(count, most.x * most.z));

    // The fewest empty places, and of those the widest front.
    glm::ivec2 best(most.x, most.z);
    for (int columns = most.x; columns >= 1; --columns) {
        const int rows = DivideRoundingUp(perLayer, columns);
        if (rows <= most.z && columns * rows < best.x * best.y)
            best = {columns, rows};
    }
    const Vec3 spacing(room.x / float(best.x), item.y, room.z / float(best.y));
    // `first` is the middle of the cell at +x and -z, half a step in from the edges.
    return Packing{{(room.x - spacing.x) / 2, 0, (spacing.z - room.z) / 2}, spacing, best};
}

} // namespace tb
