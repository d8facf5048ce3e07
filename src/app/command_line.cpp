// Parsing the seesaw command line. Every flag that takes a value checks it here, so the game never starts
// with a half-understood command.
#include "app/command_line.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace app {
namespace {

// Reads the whole text as one number of at least `min`. from_chars skips no blanks and takes no
// plus sign, and it reports an empty text or a value too large for the type as an error. "12x"
// parses as 12 but stops at the x, short of the end, and is refused as well.
template <class Number>
std::optional<Number> parseNumber(const std::string& text, Number min) {
  Number value{};
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end || value < min) return std::nullopt;
  return value;
}

// "auto" (0), or a share from 0.5 to 1 of the window's width and height, in whole percent.
std::optional<int> parseRenderScale(const std::string& text) {
  // 0 cannot be mistaken for a share, since the accepted shares come out as 50 to 100.
  if (text == "auto") return 0;
  char* end = nullptr;
  const double share = std::strtod(text.c_str(), &end);
  // strtod reports no error for an empty text, and its end pointer would then equal the text's
  // end, hence the separate test. The range is written as a negated "inside" so that "nan", which
  // fails both comparisons, is refused too.
  if (text.empty() || end != text.c_str() + text.size() || !(share >= 0.5 && share <= 1.0)) return std::nullopt;
  // Rounded, not cut: 0.57 * 100 falls just below 57 in binary floating point, and a plain cast
  // would give 56.
  return static_cast<int>(std::lround(share * 100.0));
}

// "WxH", each side from 16 to 8192 pixels.
std::optional<WindowSize> parseSize(const std::string& text) {
  // Splits at the first x. In "540x960x2" the height text becomes "960x2", which parseNumber
  // refuses, and a missing side leaves an empty text, refused the same way.
  const auto cross = text.find('x');
  if (cross == std::string::npos) return std::nullopt;
  auto width = parseNumber<int>(text.substr(0, cross), 16);
  auto height = parseNumber<int>(text.substr(cross + 1), 16);
  if (!width || !height || *width > 8192 || *height > 8192) return std::nullopt;
  return WindowSize{*width, *height};
}

std::string joined(const std::vector<std::string>& names) {
  std::string text;
  for (const auto& name : names) text += (text.empty() ? "" : ", ") + name;
  return text;
}

}  // namespace

// Built once on the first call and kept for the rest of the run, so the reference stays valid. The
// help text and the check of --demo both read this list, so a name added here is shown and
// accepted at once.
const std::vector<std::string>& demoNames() {
  static const std::vector<std::string> names{"render", "character", "environment", "fun"};
  return names;
}

const std::vector<std::string>& autoplayModes() {
  static const std::vector<std::string> modes{"careful", "greedy", "random", "idle", "monkey"};
  return modes;
}

std::string usage() {
  return "Usage: seesaw [options]\n"
         "  --headless        run without a window or sound (tests and simulations); without a display\n"
         "                    the game runs headless anyway\n"
         "  --frames N        run N frames, then exit (headless frames last 1/60 s)\n"
         "  --level N         start at level N (stored as the player's level, N >= 1)\n"
         "  --seed S          seed of the game's random numbers (0 to 4294967295)\n"
         "  --data-dir DIR    keep progress and the log in DIR\n"
         "  --assets DIR|URL  read the game's data from DIR or a file:// or http:// URL\n"
         "  --screenshot FILE render a frame offscreen (no display needed) to the PNG FILE, then exit\n"
         "  --at-frame N      the frame --screenshot takes (N >= 1, default 1)\n"
         "  --size WxH        the window's or screenshot's size in pixels (default 540x960)\n"
         "  --demo NAME       show a demo scene instead of the game: " +
         joined(demoNames()) +
         "\n"
         "  --matches N       play N whole matches headless, one summary line each (with --headless)\n"
         "  --stuck-replays DIR  with --matches: write the replay of each stuck match into DIR\n"
         "  --autoplay MODE   let the autoplayer play the finger: " +
         joined(autoplayModes()) +
         "\n"
         "  --press NAME@FRAME  press the button object NAME at frame FRAME (repeatable)\n"
         "  --analytics-url URL  send analytics events to URL (token: $SEESAW_ANALYTICS_TOKEN)\n"
         "  --fps 30|60|auto  frames a second of the window, kept for later runs (auto: 60, or a steady 30\n"
         "                    when the machine cannot hold 60; the default)\n"
         "  --render-scale auto|S  draw the 3D scene at the share S (0.5 to 1) of the window's width and\n"
         "                    height, the interface at full size, kept for later runs (auto: lower only\n"
         "                    when 60 frames a second cannot be held; the default)\n"
         "  --debug-keys      let the keyboard's developer aids act (F: jump to the test level) and show\n"
         "                    the frame time and rate\n"
         "  --record FILE     write what decides this run to the replay FILE when it ends\n"
         "  --replay FILE     play the run recorded in FILE again and check it ends alike\n"
         "  --help            show this help\n";
}

// Walks the arguments once, the first being already a flag and not the program's name, and returns
// at the first complaint. Rules between flags wait until after the loop, so the order of flags
// does not matter to them. A flag given twice keeps its last value, except --press, which adds to
// a list. --help does not end the walk: a bad argument after it is still an error.
std::variant<Options, CommandLineError> parseCommandLine(const std::vector<std::string>& arguments) {
  Options options;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& flag = arguments[i];
    // Takes the next argument as it stands and moves the loop past it, so each branch must call
    // this at most once. `flag` is bound to its own element and still names the option after `i`
    // has moved. Leading dashes are not looked at: "--frames -5" hands "-5" to parseNumber, and
    // the complaint can quote it.
    auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= arguments.size()) return std::nullopt;
      return arguments[++i];
    };
    if (flag == "--headless") {
      options.headless = true;
    } else if (flag == "--debug-keys") {
      options.debugKeys = true;
    } else if (flag == "--analytics-url") {
      auto text = value();
      if (!text || !(text->starts_with("http://") || text->starts_with("https://"))) {
        return CommandLineError{"--analytics-url needs an http:// or https:// address"};
      }
      options.analyticsUrl = *text;
    } else if (flag == "--help" || flag == "-h") {
      options.help = true;
    } else if (flag == "--frames" || flag == "--level" || flag == "--at-frame" || flag == "--matches") {
      auto text = value();
      if (!text) return CommandLineError{flag + " needs a number"};
      // The four flags share the minimum of 1; the chain of conditions below only picks which
      // option receives the number.
      auto number = parseNumber<int>(*text, 1);
      if (!number) return CommandLineError{flag + " needs a whole number of at least 1, not \"" + *text + "\""};
      (flag == "--frames"    ? options.frames
       : flag == "--level"   ? options.level
       : flag == "--matches" ? options.matches
                             : options.atFrame) = *number;
    } else if (flag == "--fps") {
      auto text = value();
      if (!text || (*text != "30" && *text != "60" && *text != "auto")) return CommandLineError{"--fps needs 30, 60 or auto"};
      // stoi cannot fail here, because only "30" and "60" get this far besides "auto".
      options.frameRate = *text == "auto" ? 0 : std::stoi(*text);
    } else if (flag == "--render-scale") {
      auto text = value();
      auto scale = text ? parseRenderScale(*text) : std::nullopt;
      if (!scale) return CommandLineError{"--render-scale needs auto or a share from 0.5 to 1"};
      options.renderScale = *scale;
    } else if (flag == "--press") {
      auto text = value();
      // The last @ divides the text, so a button's name may contain one itself: "A@B@30" presses
      // "A@B" at frame 30.
      const auto at = text ? text->rfind('@') : std::string::npos;
      // The npos test has to come before the substr: npos + 1 wraps to 0, and a bare "30" would
      // then pass as a frame without a name. A name left empty, as in "@30", is caught by the `at
      // == 0` below.
      auto frame = at == std::string::npos ? std::nullopt : parseNumber<int>(text->substr(at + 1), 1);
      if (!frame || at == 0) return CommandLineError{"--press needs NAME@FRAME, such as \"Play Button@30\""};
      options.presses.emplace_back(text->substr(0, at), *frame);
    } else if (flag == "--autoplay") {
      auto text = value();
      const auto& modes = autoplayModes();
      if (!text || std::find(modes.begin(), modes.end(), *text) == modes.end()) {
        return CommandLineError{"--autoplay needs one of: " + joined(modes)};
      }
      options.autoplay = *text;
    } else if (flag == "--screenshot") {
      auto text = value();
      if (!text || text->empty()) return CommandLineError{"--screenshot needs a file name"};
      options.screenshot = *text;
    } else if (flag == "--size") {
      auto text = value();
      if (!text) return CommandLineError{"--size needs a size such as 540x960"};
      options.size = parseSize(*text);
      if (!options.size) return CommandLineError{"--size needs WIDTHxHEIGHT, each 16 to 8192, not \"" + *text + "\""};
    } else if (flag == "--demo") {
      auto text = value();
      const auto& names = demoNames();
      if (!text || std::find(names.begin(), names.end(), *text) == names.end()) {
        return CommandLineError{"--demo needs one of: " + joined(names)};
      }
      options.demo = *text;
    } else if (flag == "--seed") {
      auto text = value();
      if (!text) return CommandLineError{"--seed needs a number"};
      // The upper limit comes from the type: 4294967296 does not fit 32 bits and is refused, and
      // so is "-1", since from_chars takes no minus sign for an unsigned number.
      auto number = parseNumber<std::uint32_t>(*text, 0);
      if (!number) return CommandLineError{"--seed needs a whole number from 0 to 4294967295, not \"" + *text + "\""};
      options.seed = *number;
    } else if (flag == "--record" || flag == "--replay") {
      auto text = value();
      if (!text || text->empty()) return CommandLineError{flag + " needs a file name"};
      (flag == "--record" ? options.record : options.replay) = *text;
    } else if (flag == "--stuck-replays") {
      auto text = value();
      if (!text || text->empty()) return CommandLineError{"--stuck-replays needs a folder"};
      options.stuckReplays = *text;
    } else if (flag == "--data-dir" || flag == "--assets") {
      auto text = value();
      if (!text || text->empty())
        return CommandLineError{flag + " needs a " + (flag == "--assets" ? "folder or URL" : "folder")};
      (flag == "--data-dir" ? options.dataDir : options.assets) = *text;
    } else {
      return CommandLineError{"unknown option \"" + flag + "\""};
    }
  }
  if (options.atFrame && !options.screenshot) return CommandLineError{"--at-frame needs --screenshot FILE"};
  // Together with the --screenshot rule below, this also keeps --matches and --screenshot apart,
  // as one requires --headless and the other forbids it.
  if (options.matches && !options.headless) return CommandLineError{"--matches needs --headless"};
  if (options.matches && options.frames) return CommandLineError{"--matches and --frames do not go together"};
  if (options.stuckReplays && !options.matches) return CommandLineError{"--stuck-replays goes with --matches"};
  if (options.screenshot && options.headless) return CommandLineError{"--screenshot cannot be used with --headless"};
  // --record is named first when both are given, and --demo before --matches, so the complaint
  // mentions one pair at a time.
  if ((options.record || options.replay) && (options.demo || options.matches)) {
    return CommandLineError{std::string(options.record ? "--record" : "--replay") + " goes with a game run, not with " +
                            (options.demo ? "--demo" : "--matches")};
  }
  if (options.record && options.replay) return CommandLineError{"--record and --replay do not go together"};
  if (options.replay) {
    // A replay brings all of these itself; one given beside it would play something else.
    const std::pair<bool, const char*> recorded[] = {
        {options.seed.has_value(), "--seed"},     {options.level.has_value(), "--level"},
        {options.frames.has_value(), "--frames"}, {options.autoplay.has_value(), "--autoplay"},
        {!options.presses.empty(), "--press"},    {options.debugKeys, "--debug-keys"},
        {options.size.has_value(), "--size"}};
    // The first flag given, in the table's order, is the one complained about. Flags absent from
    // the table, such as --headless, --fps or --data-dir, may accompany a replay.
    for (const auto& [given, name] : recorded) {
      if (given) return CommandLineError{std::string(name) + " does not go with --replay: the replay brings its own"};
    }
    if (options.analyticsUrl)
      return CommandLineError{"--analytics-url does not go with --replay: a replay reports nothing"};
  }
  // Without --at-frame the screenshot takes frame 1, which every accepted --frames reaches. With
  // --at-frame 20, --frames 19 is refused and --frames 20 is enough.
  if (options.screenshot && options.frames && *options.frames < options.atFrame.value_or(1)) {
    return CommandLineError{"--frames ends the run before the --at-frame of --screenshot"};
  }
  return options;
}

}  // namespace app
