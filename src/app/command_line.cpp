// Parsing the seesaw command line. Every flag that takes a value checks it here, so the game never starts
// with a half-understood command.
#include "app/command_line.h"

#include <charconv>
#include <limits>

namespace app {
namespace {

template <class Number>
std::optional<Number> parseNumber(const std::string& text, Number min) {
  Number value{};
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end || value < min) return std::nullopt;
  return value;
}

}  // namespace

std::string usage() {
  return "Usage: seesaw [options]\n"
         "  --headless        run without a window or sound (tests and simulations)\n"
         "  --frames N        run N frames, then exit (headless frames last 1/60 s)\n"
         "  --level N         start at level N (stored as the player's level, N >= 1)\n"
         "  --seed S          seed of the game's random numbers (0 to 4294967295)\n"
         "  --data-dir DIR    keep progress and the log in DIR\n"
         "  --assets DIR|URL  read the game's data from DIR or a file:// or http:// URL\n"
         "  --help            show this help\n";
}

std::variant<Options, CommandLineError> parseCommandLine(const std::vector<std::string>& arguments) {
  Options options;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& flag = arguments[i];
    auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= arguments.size()) return std::nullopt;
      return arguments[++i];
    };
    if (flag == "--headless") {
      options.headless = true;
    } else if (flag == "--help" || flag == "-h") {
      options.help = true;
    } else if (flag == "--frames" || flag == "--level") {
      auto text = value();
      if (!text) return CommandLineError{flag + " needs a number"};
      auto number = parseNumber<int>(*text, 1);
      if (!number) return CommandLineError{flag + " needs a whole number of at least 1, not \"" + *text + "\""};
      (flag == "--frames" ? options.frames : options.level) = *number;
    } else if (flag == "--seed") {
      auto text = value();
      if (!text) return CommandLineError{"--seed needs a number"};
      auto number = parseNumber<std::uint32_t>(*text, 0);
      if (!number) return CommandLineError{"--seed needs a whole number from 0 to 4294967295, not \"" + *text + "\""};
      options.seed = *number;
    } else if (flag == "--data-dir" || flag == "--assets") {
      auto text = value();
      if (!text || text->empty()) return CommandLineError{flag + " needs a " + (flag == "--assets" ? "folder or URL" : "folder")};
      (flag == "--data-dir" ? options.dataDir : options.assets) = *text;
    } else {
      return CommandLineError{"unknown option \"" + flag + "\""};
    }
  }
  return options;
}

}  // namespace app
