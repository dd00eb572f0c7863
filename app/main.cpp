/*
 * Turns the command line into a usage error with exit code 2, a help or version printout with 0,
 * or a game run whose result becomes the exit code.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameLoop.h"
#include "app/ProgramLocation.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const app::ParseResult parsed = app::ParseCommandLine(args);
    // Tested before help, so a failed parse never reaches the game.
    if (!parsed.error.empty()) {
        std::cerr << "bimbly: " << parsed.error << "\n\n" << app::Usage();
        return 2;
    }
    if (parsed.options.help) {
        std::cout << app::Usage();
        return 0;
    }
    if (parsed.options.version) {
        std::cout << "bimbly " << BIMBLY_VERSION << "\n";
        return 0;
    }
    return app::RunGame(parsed.options, app::ProgramDirectory(argv[0]));
}
