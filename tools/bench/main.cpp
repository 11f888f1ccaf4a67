/*
 * Plays a given save and prints a table of figures against their targets, either for the
 * simulation or, with --render, for the drawing. The simulation run compares a fully stocked store
 * with a thinned copy of the same save. The drawing run looks from a grid of viewpoints, counting
 * the work at medium quality and timing it at low. Both warm the store up first, so that the
 * measured period does not include its filling.
 */
#include "app/CommandLine.h"
#include "bench/BusyStore.h"
#include "content/store/StoreLayout.h"
#include "foundation/save/SaveManager.h"
#include "platform/drawing/Camera.h"
#include "platform/drawing/DrawingSystem.h"
#include "platform/drawing/Quality.h"

#include <fstream>

namespace tb {
namespace {

constexpr int kWarmUpSeconds = 60;
constexpr int kMeasuredSeconds = 90;
constexpr float kEyeHeight = 1.65f;

template <class Work> double Milliseconds(Work work) {
    // A steady clock cannot be set back or forward, so a change of the system time does not spoil
    // a measurement.
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

enum class Limit { AtMost, AtLeast };

/// A figure with no target of its own, which explains another.
void Note(std::string_view figure, double value) { fmt::print("| {:<52} | {:>10.2f} | {:<16} |\n", figure, value, ""); }

void Report(std::string_view figure, double value, Limit limit, double target) {
    // Targets are inclusive: 150 draw calls meet a limit of at most 150. A miss is marked in the
    // printed row and does not stop the run.
    const bool met = limit == Limit::AtMost ? value <= target : value >= target;
    fmt::print("| {:<52} | {:>10.{}f} | {:<16} |{}\n", figure, value, value == std::floor(value) ? 0 : 2,
               fmt::format("at {} {}", limit == Limit::AtMost ? "most" : "least", target), met ? "" : " MISSED");
}

/// With a tenth of the units on each slot, and none in store to refill them from.
Json Thinned(Json save) {
    // The save was taken by value, so the caller's full one stays as it is. Counts are rounded to
    // the nearest tenth: 24 becomes 2, 25 becomes 3 and 4 becomes 0.
    for (Json& display : save["Progression"]["DisplayDatas"]) {
        for (Json& slot : display["DisplaySlots"]) {
            for (Json& count : slot["Products"])
                count = (count.get<int>() + 5) / 10;
        }
    }
    // Emptied racks keep their slots, so the layout of the store stays the same.
    for (Json& rack : save["Progression"]["RackDatas"]) {
        for (Json& slot : rack["RackSlots"])
            slot["RackedBoxDatas"].clear();
    }
    return save;
}

// What the full and the thinned store are compared by: the mean time of a frame and the mean
// number of customers.
struct Busy {
    double frameMs;
    double customers;
};

Busy MeasureFullStore(const GameOptions& options, const Json& save) {
    BusyStore store(options, save);
    // The figures of the warm-up are dropped, and the next Play starts its own.
    store.Play(kWarmUpSeconds);
    const Json stats = store.Play(kMeasuredSeconds);
    Report("customers about, at the fewest", store.FewestCustomers(), Limit::AtLeast, 20);
    Report("a frame without drawing, mean (ms)", stats["simMsMean"], Limit::AtMost, 0.3);
    Report("a frame without drawing, 99th percentile (ms)", stats["simMsP99"], Limit::AtMost, 2);
    Report("heap allocations per frame", stats["allocationsPerFrame"], Limit::AtMost, 5);
    Report("resident memory without drawing (MB)", stats["residentMb"], Limit::AtMost, 150);

    std::array<double, 15> saves; // more than are kept, so that pruning counts
    for (double& time : saves) {
        // The second of play between two saves stays outside the timed part.
        store.Tool().Wait(1);
        time = Milliseconds([] {
            if (!SaveManager::Instance()->Save())
                throw PlaytestError("A save failed");
        });
    }
    // Reports the slowest, not the mean, because a single long save is what would hold up a frame.
    Report("one save, the slowest of 15 (ms)", std::ranges::max(saves), Limit::AtMost, 16);
    return {stats["simMsMean"], store.MeanCustomers()};
}

void MeasureSimulation(const GameOptions& options, const Json& save) {
    const Busy full = MeasureFullStore(options, save);
    // The full store must be gone by now, as BusyStore refuses a data folder that already has
    // saves. It is a local of MeasureFullStore, so it was closed on return.
    BusyStore store(options, Thinned(save));
    store.Play(kWarmUpSeconds);
    const Busy thin{store.Play(kMeasuredSeconds)["simMsMean"], store.MeanCustomers()};
    Report("full shelves against shelves a tenth full (times)", full.frameMs / thin.frameMs, Limit::AtMost, 1.2);
    // Shoppers who find the shelves bare leave sooner, so the thin store is also the quieter one.
    Note("customers about on average, full shelves", full.customers);
    Note("customers about on average, shelves a tenth full", thin.customers);
    // Divides out the crowd: 0.3 ms with 20 customers is 0.015 each, 0.2 ms with 16 is 0.0125, and
    // the ratio is 1.2 rather than 1.5.
    Note("the same, for each customer about (times)",
         (full.frameMs / full.customers) / (thin.frameMs / thin.customers));
}

/// Eight ways from points all over the store and the street before it.
std::vector<TransformData> Viewpoints() {
    std::vector<TransformData> views;
    // Six depths, five widths and eight turns of 45 degrees make 240 views.
    for (const float z : {StoreLayout::kFarPavement.Center().y, -3.0f, 0.7f, 7.0f, 13.0f, 19.3f}) {
        for (const float x : {-11.3f, -5.3f, StoreLayout::kEntrance.x, 5.0f, 11.3f}) {
            for (int turn = 0; turn < 8; ++turn)
                views.push_back({{x, kEyeHeight, z}, Yaw(45 * float(turn))});
        }
    }
    return views;
}

void MeasureDrawing(const GameOptions& options, const Json& save) {
    std::optional<BusyStore> store;
    // The store is built inside the timed work, so the figure covers loading as well as the first
    // drawing.
    const double launch = Milliseconds([&] { store.emplace(options, save).Tool().Draw(); });
    Report("launch to the first picture of the store (s)", launch / 1000, Limit::AtMost, 2);
    Playtest& tool = store->Tool();
    SetQuality(Quality::Medium);
    Object& eye = Object::Create("Benchmark Eye");
    // The highest possible priority lets this camera win over those of the game.
    eye.Add<ViewCamera>().SetPriority(std::numeric_limits<int>::max());
    store->Play(kWarmUpSeconds);

    // Moves the eye, then answers the mean time of a frame over the given number, while the store
    // goes on playing.
    const auto frameTime = [&](const TransformData& view, int frames) {
        eye.SetPose(view.Position, view.Rotation);
        return Milliseconds([&] { tool.StepAndDraw(frames); }) / frames;
    };
    // The times are dropped here. This pass is made for the figures collected below.
    for (const TransformData& view : Viewpoints())
        frameTime(view, 1);
    const Playtest::Figures worst = tool.TakeFigures();
    Report("draw calls, default quality, worst viewpoint", worst.drawCalls, Limit::AtMost, 150);
    Report("triangles, default quality, worst viewpoint", double(worst.triangles), Limit::AtMost, 300'000);

    SetQuality(Quality::Low);
    // The views are listed afresh and keep their time, so the slowest can be found again after
    // sorting.
    std::vector<std::pair<double, TransformData>> timed;
    for (const TransformData& view : Viewpoints())
        timed.emplace_back(frameTime(view, 1), view);

    // One frame may be slow by chance, so the slowest few views are timed again at length. Other programs only ever
    // add to a time, so each view counts with the fastest of three.
    std::ranges::sort(timed, std::greater(), [](const auto& entry) { return entry.first; });
    double slowest = 0;
    for (const auto& [time, view] : std::span(timed).first(10))
        slowest = std::max(slowest, std::min({frameTime(view, 20), frameTime(view, 20), frameTime(view, 20)}));
    // Milliseconds for a frame become frames a second: 25 ms would be 40, and the target of 30
    // allows about 33 ms.
    Report("frames a second, lowest quality, slowest viewpoint", 1000 / slowest, Limit::AtLeast, 30);
}

} // namespace
} // namespace tb

int main(int argc, char** argv) {
    tb::GameOptions options;
    std::filesystem::path saveFile;
    bool render = false;

    CLI::App command("Measures Tillbrook on a save (scripts/bench)", "tillbrook-bench");
    tb::AddGameOptions(command, options);
    // BusyStore creates and later deletes the saves in this folder, so it has to be named.
    command.get_option("--data")->required();
    command.add_option("--save", saveFile, "The save to play")->required()->check(CLI::ExistingFile);
    command.add_flag("--render", render, "Measure the drawing, not the simulation");

    return tb::RunCommand(command, argc, argv, [&] {
        const tb::Json save = tb::Json::parse(std::ifstream(saveFile));
        // Has to be set before either measurement, since each one launches the game with these
        // options.
        options.output = render ? tb::GameOptions::Output::Offscreen : tb::GameOptions::Output::None;
        (render ? tb::MeasureDrawing : tb::MeasureSimulation)(options, save);
        return 0;
    });
}
