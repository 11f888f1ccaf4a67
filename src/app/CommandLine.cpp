/*
 * Binds the shared command-line options to a GameOptions and turns whatever parsing or the program
 * throws into an exit status. ParseSize reports a bad size with one of the library's own
 * exceptions, so it takes the same path through RunCommand as any other wrong argument.
 */
#include "app/CommandLine.h"

#include <fmt/core.h>

namespace tb {
namespace {

Vec2 ParseSize(const std::string& text) {
    int width = 0, height = 0;
    char rest = 0;
    // The %c catches trailing text: "1280x720p" converts three items and "1280x" one, so neither
    // gives the 2 needed. Five digits at most keep each number within an int.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &rest) != 2 || std::min(width, height) < 240 ||
        std::max(width, height) > 8192)
        throw CLI::ValidationError("--size", "must be like 1280x720, each side from 240 to 8192");
    return {width, height};
}

} // namespace

void AddGameOptions(CLI::App& command, GameOptions& options) {
    command.add_option("--data", options.data, "The folder for saves, preferences and the log");
    command.add_option("--assets", options.assets, "The assets folder")->check(CLI::ExistingDirectory);
    command.add_option("--services", options.services, "The live services' settings")->check(CLI::ExistingFile);
    command.add_option("--seed", options.seed, "Seeds the random source");
    command.add_option_function<std::string>(
        "--size", [&options](const std::string& text) { options.size = ParseSize(text); }, "Pixels, as in 1280x720");
}

int RunCommand(CLI::App& command, int argc, char** argv, const std::function<int()>& run) {
    try {
        command.parse(argc, argv);
        return run();
    } catch (const CLI::Success& help) {
        // CLI11 throws this for --help. It derives from std::exception, so it must be caught
        // first, or asking for help would return 1.
        return command.exit(help);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", command.get_name(), error.what());
        return 1;
    }
}

} // namespace tb
