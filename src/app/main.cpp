/*
 * Starts the game from the command line: defaults go into the options, parsing overwrites them,
 * and the lambda then runs the game with the result.
 */
#include "app/CommandLine.h"
#include "host/log/FileLog.h"

namespace {

// An empty XDG_DATA_HOME counts as unset. Without HOME either, the folder lies under the current
// one.
std::filesystem::path DefaultDataFolder() {
    if (const char* shared = std::getenv("XDG_DATA_HOME"); shared && *shared)
        return std::filesystem::path(shared) / "tillbrook";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/tillbrook";
}

} // namespace

int main(int argc, char** argv) {
    tb::GameOptions options{.data = DefaultDataFolder(), .output = tb::GameOptions::Output::Window};
    bool verbose = false;

    CLI::App command("Tillbrook, a first-person store-keeping game", "tillbrook");
    tb::AddGameOptions(command, options);
    command.add_flag("--touch", options.touch, "The mouse acts as a finger");
    command.add_flag("--verbose", verbose, "Log information lines too");

    return tb::RunCommand(command, argc, argv, [&] {
        // Opened after parsing, since --data may move it, and destroyed after the game, which ends
        // with its own statement.
        const tb::FileLog log(options.data / "tillbrook.log");
        tb::Log::SetVerbose(verbose);
        tb::Game(options).Run();
        return 0;
    });
}
