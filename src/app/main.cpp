// seesaw: the game's executable.
#include <iostream>

#include "app/command_line.h"
#include "app/game_app.h"
#include "engine/log.h"

// Turns the command line into an exit status: 2 for arguments that fail to parse, 0 after printing
// the usage, otherwise whatever runGame returns.
int main(int argc, char** argv) {
  // Skips argv[0], the program's name.
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const auto parsed = app::parseCommandLine(arguments);
  if (const auto* error = std::get_if<app::CommandLineError>(&parsed)) {
    engine::Log::debug("seesaw: " + error->message + " (see seesaw --help)");
    return 2;
  }
  const auto& options = std::get<app::Options>(parsed);
  if (options.help) {
    std::cout << app::usage();
    return 0;
  }
  return app::runGame(options);
}
