#include "platform/scene/Pool.h"
#include "platform/scene/World.h"
#include "playtest/Commands.h"
#include "playtest/Words.h"

#include <map>

namespace tb {
namespace {

using Tally = std::map<std::string, int>;

void CountTree(const Object& object, Tally& tally) {
    ++tally[object.Name()];
    for (const Object* child : object.Children())
        CountTree(*child, tally);
}

Json Largest(const Tally& tally, int limit) {
    std::vector<std::pair<std::string, int>> sorted(tally.begin(), tally.end());
    std::ranges::stable_sort(sorted, std::greater{}, &std::pair<std::string, int>::second);
    Json answer = Json::object();
    for (const auto& [name, count] : sorted | std::views::take(limit))
        answer[name] = count;
    return answer;
}

} // namespace

// Every object of the scene tree counts; in limbo only the despawned ones, not their parts. Those that the pool did
// not make are stranded: nothing hands them out again.
Json CensusCommand(Playtest&, std::string_view rest) {
    const int limit = rest.empty() ? 40 : Words(rest).Number<int>();
    if (limit < 0)
        throw PlaytestError("A census cannot list fewer than no names");
    World& world = World::Current();
    Tally scene, spare, stranded;
    for (const Object* root : world.Roots())
        CountTree(*root, scene);
    for (const Object* idle : world.Limbo().Children())
        ++(Pool::Made(*idle) ? spare : stranded)[idle->Name()];
    return {{"objects", world.ObjectCount()},       {"scene", Largest(scene, limit)},
            {"spare", Largest(spare, limit)},       {"stranded", Largest(stranded, limit)},
            {"routines", world.Routines().Count()}, {"tweens", world.Tweens().Count()}};
}

} // namespace tb
