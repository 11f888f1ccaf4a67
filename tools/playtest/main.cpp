/*
 * Feeds a game one command per line from standard input and prints one line of JSON for each,
 * until the input ends or the game quits. The exit status is 0 only if every answer was ok.
 */
#include "app/CommandLine.h"
#include "playtest/Playtest.h"

#include <iostream>

namespace {

bool RunScript(tb::Playtest& game) {
    bool allOk = true;
    for (std::string line; !game.HasQuit() && std::getline(std::cin, line);) {
        if (line.empty())
            continue;
        const tb::Json answer = game.Run(line);
        allOk = allOk && answer["ok"];
        // Bytes that are not valid UTF-8 are replaced, since dump would otherwise throw. Flushing
        // each answer at once matters, as _Exit may not do it later.
        std::cout << answer.dump(-1, ' ', false, tb::Json::error_handler_t::replace) << std::endl;
    }
    return allOk;
}

} // namespace

int main(int argc, char** argv) {
    tb::GameOptions options;
    bool render = false;

    CLI::App command("Plays Tillbrook from a script on standard input (docs/playtest.md)", "tillbrook-playtest");
    tb::AddGameOptions(command, options);
    command.get_option("--data")->required();
    command.add_flag("--render", render, "Draw, without a display");

    return tb::RunCommand(command, argc, argv, [&] {
        if (render)
            options.output = tb::GameOptions::Output::Offscreen;
        tb::Playtest game(options);
        const int status = RunScript(game) ? 0 : 1;
        if (!game.HasQuit())
            std::_Exit(status); // as a kill would
        return status;
    });
}
