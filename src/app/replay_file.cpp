// Replay files: writing one, and reading one back with every field and range checked, so a damaged or
// doctored file is refused in one line instead of playing something else.
#include "app/replay_file.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>

#include "app/match_state_hash.h"

namespace app {
namespace {

using nlohmann::json;
// Written with its fields in the order they are set, for a person reading a bug report.
using nlohmann::ordered_json;

// What the first field says, so a file that is not a replay at all is told apart from a damaged one.
constexpr std::string_view kGame = "Seesaw Duel replay";
// A frame's real seconds: a window that was asleep may have waited long, but never more than a day.
constexpr double kLongestFrame = 86400.0;
// Pointer pixels: a finger held and dragged out of the window keeps being reported beyond its edges.
constexpr double kFarthestPointer = 65536.0;
constexpr std::int64_t kMostTouches = 64;
// The store is the player's as the run found it, and its replay carries it whole: an older game or a hand
// may have left long names, long keys, an empty key or many keys in it. These bounds are far past any of
// the game's own (a few dozen keys, names of a dozen letters); they only keep a doctored file's sums
// ordinary, and a store beyond them is refused by --record before its run starts.
constexpr size_t kMostStoreEntries = 100'000;
constexpr size_t kLongestStoreKey = 4096;
constexpr size_t kLongestStoreText = 1u << 20;
// A key's name in the key table ("Space", "Escape").
constexpr size_t kLongestKeyName = 64;
// What one frame can type: a few keys and a paste, which the window cuts at 256 bytes.
constexpr size_t kLongestTyping = 4096;
constexpr size_t kMostPresses = 10000;
constexpr size_t kLongestButtonName = 256;
// No replay of the game's is near this; a bigger file is not read at all.
constexpr std::uintmax_t kLargestFile = 64u << 20;

// ---------------------------------------------------------------- writing

ordered_json storeEntry(const engine::SettingsEntry& entry) {
  ordered_json item = ordered_json::object();
  item["key"] = entry.key;
  // The field's name carries the type, so the number 5 and the text "5" come back as different
  // settings. The entry holds one or the other; a further type in the variant would make std::get
  // throw here.
  if (const int* number = std::get_if<int>(&entry.value)) {
    item["int"] = *number;
  } else {
    item["text"] = std::get<std::string>(entry.value);
  }
  return item;
}

// The name comes from the same table that readKeys searches, so the two stay in step. A key that
// is not in the table gets an empty name, which the reader refuses, so a key that is to be
// recorded needs an entry there.
std::string_view keyName(engine::Key key) {
  for (const engine::KeyName& named : engine::kKeyNames) {
    if (named.key == key) return named.name;
  }
  return {};
}

// Equal seconds in a row as [seconds, count]: a headless run is one pair, a window run one a frame.
ordered_json frameRuns(const std::vector<float>& seconds) {
  ordered_json runs = ordered_json::array();
  // Has no step of its own: i jumps to the end of each run. The seconds 0.5, 0.5, 0.25 become
  // [0.5, 2] and [0.25, 1].
  for (size_t i = 0; i < seconds.size();) {
    size_t end = i;
    while (end < seconds.size() && seconds[end] == seconds[i]) ++end;
    // A float widens exactly to the double that JSON holds, and the library prints enough digits
    // to get that double back, so Checker::real returns the very float that was recorded. A replay
    // needs this to step time alike.
    runs.push_back(ordered_json::array({seconds[i], end - i}));
    i = end;
  }
  return runs;
}

// A value as JSON text; a store's string that is not UTF-8 is written with replacement characters, and its
// replay then tells, by its end state, that it did not play alike.
template <class Json>
std::string dumped(const Json& value) {
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// A list as one entry a line, so a long replay stays readable and diffs well.
std::string listed(const ordered_json& list) {
  if (list.empty()) return "[]";
  std::string text = "[";
  // The separator goes before each entry, so no comma is left after the last, which JSON would not
  // allow.
  for (size_t i = 0; i < list.size(); ++i) text += (i == 0 ? "\n    " : ",\n    ") + dumped(list[i]);
  return text + "\n  ]";
}

// ---------------------------------------------------------------- reading

// A value of the file as a complaint quotes it: JSON text, cut short (and never inside a character) so the
// complaint stays one short line.
std::string shown(const json& value) {
  constexpr size_t kLongest = 40;
  std::string text = dumped(value);
  if (text.size() <= kLongest) return text;
  // text[cut] is the first byte to be dropped. While it is a continuation byte (10xxxxxx), the cut
  // would split a character, so it moves back to that character's start. With a two-byte character
  // at bytes 39 and 40 the cut goes from 40 to 39, and the whole character is left out.
  size_t cut = kLongest;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xc0u) == 0x80u) --cut;
  return text.substr(0, cut) + "...";
}

// Reads the fields of one file, keeping the first complaint.
class Checker {
 public:
  // A complaint that is not empty is the only mark of failure, so fail must never be given an
  // empty text.
  bool failed() const { return !complaint_.empty(); }
  const std::string& complaint() const { return complaint_; }
  // Later complaints are dropped, because the readers go on after a failure and what they find
  // then may only follow from the first.
  void fail(const std::string& what) {
    if (complaint_.empty()) complaint_ = what;
  }

  // The object's field `name`, which must be there.
  const json* field(const json& object, std::string_view name, const std::string& where) {
    // The pointer returned leads into the parsed file and holds only while that is alive and
    // unchanged. The null for a missing field can go straight into whole, real, flag, text or
    // list, which pass it on without a second complaint.
    const auto found = object.find(name);
    if (found == object.end()) {
      fail(where + " has no \"" + std::string(name) + "\"");
      return nullptr;
    }
    return &*found;
  }

  // The value must be an object with no fields but these.
  bool objectOf(const json& value, std::initializer_list<std::string_view> names, const std::string& where) {
    if (!value.is_object()) {
      fail(where + " is not an object");
      return false;
    }
    // Checks only for fields that should not be there. One that is missing is found later, when
    // field asks for it.
    for (const auto& [name, unused] : value.items()) {
      if (std::find(names.begin(), names.end(), name) == names.end()) {
        fail(where + " has an unknown field " + shown(json(name)));
        return false;
      }
    }
    return true;
  }

  // A whole number within min and max, both included. max must not be negative, since it is
  // compared as unsigned below. A number written with a fraction, even 3.0, is refused.
  std::optional<std::int64_t> whole(const json* value, std::int64_t min, std::int64_t max, const std::string& what) {
    if (value == nullptr) return std::nullopt;
    std::optional<std::int64_t> number;
    // Asked first, because is_number_integer is also true of unsigned numbers. The size is
    // compared before the cast: 18446744073709551615 would otherwise turn into -1 and could pass
    // for a small negative number.
    if (value->is_number_unsigned()) {
      const auto unsignedNumber = value->get<std::uint64_t>();
      if (unsignedNumber <= static_cast<std::uint64_t>(max)) number = static_cast<std::int64_t>(unsignedNumber);
    } else if (value->is_number_integer()) {
      number = value->get<std::int64_t>();
    }
    if (!number || *number < min || *number > max) {
      fail(what + " must be a whole number from " + std::to_string(min) + " to " + std::to_string(max) + ", not " +
           shown(*value));
      return std::nullopt;
    }
    return number;
  }

  // A real number that must fit in a float without becoming infinite: the game's pixels and seconds.
  std::optional<float> real(const json* value, double min, double max, const std::string& what) {
    if (value == nullptr) return std::nullopt;
    // Anything but a number becomes NaN, for which every comparison is false. The test below is
    // therefore written as "not within"; "below min or above max" would let NaN through.
    const double number = value->is_number() ? value->get<double>() : std::nan("");
    if (!(number >= min && number <= max)) {
      fail(what + " must be a number from " + shown(json(min)) + " to " + shown(json(max)) + ", not " + shown(*value));
      return std::nullopt;
    }
    return static_cast<float>(number);
  }

  std::optional<bool> flag(const json* value, const std::string& what) {
    if (value == nullptr) return std::nullopt;
    if (!value->is_boolean()) {
      fail(what + " must be true or false, not " + shown(*value));
      return std::nullopt;
    }
    return value->get<bool>();
  }

  std::optional<std::string> text(const json* value, size_t minBytes, size_t maxBytes, const std::string& what) {
    if (value == nullptr) return std::nullopt;
    // The type is tested first because get_ref throws on a value that is not a string.
    if (!value->is_string() || value->get_ref<const std::string&>().size() < minBytes ||
        value->get_ref<const std::string&>().size() > maxBytes) {
      fail(what + " must be a text of " + std::to_string(minBytes) + " to " + std::to_string(maxBytes) + " bytes");
      return std::nullopt;
    }
    return value->get<std::string>();
  }

  // Gives back the list it was given, or null when it is missing or refused, so a reader can
  // replace its own pointer and stop on null in one step.
  const json* list(const json* value, size_t most, const std::string& what) {
    if (value == nullptr) return nullptr;
    if (!value->is_array() || value->size() > most) {
      fail(what + " must be a list of at most " + std::to_string(most) + " entries");
      return nullptr;
    }
    return value;
  }

 private:
  std::string complaint_;
};

// Counts from 1 for people: index 0 of "pause" is "pause 1".
std::string nth(const char* what, size_t index) { return std::string(what) + " " + std::to_string(index + 1); }

void readStore(Checker& check, const json* list, Replay& replay) {
  if (!(list = check.list(list, kMostStoreEntries, "\"store\""))) return;
  for (size_t i = 0; i < list->size() && !check.failed(); ++i) {
    const std::string where = nth("store entry", i);
    const json& item = (*list)[i];
    if (!check.objectOf(item, {"key", "int", "text"}, where)) return;
    const auto key = check.text(check.field(item, "key", where), 0, kLongestStoreKey, where + ": \"key\"");
    if (!key) return;
    if (!replay.store.empty() && !(replay.store.back().key < *key)) {
      check.fail(where + ": the keys are not each once and in byte order");
      return;
    }
    if (item.contains("int") == item.contains("text")) {
      check.fail(where + " must have either \"int\" or \"text\"");
      return;
    }
    if (item.contains("int")) {
      const auto number = check.whole(&item["int"], std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
                                      where + ": \"int\"");
      if (number) replay.store.push_back({*key, static_cast<int>(*number)});
    } else if (auto value = check.text(&item["text"], 0, kLongestStoreText, where + ": \"text\"")) {
      replay.store.push_back({*key, std::move(*value)});
    }
  }
}

// Unfolds the [seconds, count] pairs of frameRuns into one entry a frame. A run covers at least
// one frame, so there can be no more runs than frames.
void readFrameSeconds(Checker& check, const json* runs, std::int64_t frames, Replay& replay) {
  if (!(runs = check.list(runs, static_cast<size_t>(frames), "\"frameSeconds\""))) return;
  std::int64_t counted = 0;
  for (size_t i = 0; i < runs->size() && !check.failed(); ++i) {
    const std::string where = nth("frame seconds run", i);
    const json& run = (*runs)[i];
    if (!run.is_array() || run.size() != 2) {
      check.fail(where + " must be [seconds, frames]");
      return;
    }
    const auto seconds = check.real(&run[0], 0.0, kLongestFrame, where + ": the seconds");
    // The upper limit is what is left of the frames, so the list never grows past the count
    // already checked. With 5 frames and a first run of 3, the next may have at most 2; after that
    // the range is 1 to 0 and any further run is refused.
    const auto count = check.whole(&run[1], 1, frames - counted, where + ": the frames");
    if (!seconds || !count) return;
    replay.frameSeconds.insert(replay.frameSeconds.end(), static_cast<size_t>(*count), *seconds);
    counted += *count;
  }
  // Too many frames are caught in the loop, so what is left to find here is too few.
  if (!check.failed() && counted != frames) {
    check.fail("\"frameSeconds\" give " + std::to_string(counted) + " frames, not " + std::to_string(frames));
  }
}

// The first frame the next finger change may come at: each comes strictly after the one before.
std::int64_t after(const std::vector<FingerChange>& list) { return list.empty() ? 1 : list.back().frame + 1; }

void readFinger(Checker& check, const json* list, std::int64_t frames, Replay& replay) {
  if (!(list = check.list(list, static_cast<size_t>(frames), "\"finger\""))) return;
  for (size_t i = 0; i < list->size() && !check.failed(); ++i) {
    const std::string where = nth("finger change", i);
    const json& item = (*list)[i];
    if (!check.objectOf(item, {"frame", "held", "x", "y", "touches", "keyHeld"}, where)) return;
    const auto frame =
        check.whole(check.field(item, "frame", where), after(replay.finger), frames, where + ": \"frame\"");
    const auto held = check.flag(check.field(item, "held", where), where + ": \"held\"");
    const auto x = check.real(check.field(item, "x", where), -kFarthestPointer, kFarthestPointer, where + ": \"x\"");
    const auto y = check.real(check.field(item, "y", where), -kFarthestPointer, kFarthestPointer, where + ": \"y\"");
    const auto touches = check.whole(check.field(item, "touches", where), 0, kMostTouches, where + ": \"touches\"");
    // Files from before the keyboard's finger have no "keyHeld": no key was down.
    const auto keyHeld = item.contains("keyHeld") ? check.flag(&item["keyHeld"], where + ": \"keyHeld\"") : false;
    if (check.failed()) return;
    replay.finger.push_back({static_cast<int>(*frame), *held, {*x, *y}, static_cast<int>(*touches), *keyHeld});
  }
}

void readKeys(Checker& check, const json* list, std::int64_t frames, Replay& replay) {
  constexpr size_t kKeyCount = std::size(engine::kKeyNames);
  if (!(list = check.list(list, static_cast<size_t>(frames) * kKeyCount, "\"keys\""))) return;
  // Keys of one frame come in the order of the key table, each once.
  std::int64_t lastOrder = -1;
  for (size_t i = 0; i < list->size() && !check.failed(); ++i) {
    const std::string where = nth("key press", i);
    const json& item = (*list)[i];
    if (!check.objectOf(item, {"frame", "key"}, where)) return;
    const auto frame = check.whole(check.field(item, "frame", where), 1, frames, where + ": \"frame\"");
    const auto name = check.text(check.field(item, "key", where), 1, kLongestKeyName, where + ": \"key\"");
    if (!frame || !name) return;
    size_t index = 0;
    while (index < kKeyCount && engine::kKeyNames[index].name != *name) ++index;
    if (index == kKeyCount) {
      check.fail(where + ": no key is called " + shown(json(*name)));
      return;
    }
    const std::int64_t order = *frame * static_cast<std::int64_t>(kKeyCount) + static_cast<std::int64_t>(index);
    if (order <= lastOrder) {
      check.fail(where + " is not after the one before it");
      return;
    }
    lastOrder = order;
    replay.keys.push_back({static_cast<int>(*frame), engine::kKeyNames[index].key});
  }
}

void readTyping(Checker& check, const json* list, std::int64_t frames, Replay& replay) {
  if (!(list = check.list(list, static_cast<size_t>(frames), "\"typing\""))) return;
  for (size_t i = 0; i < list->size() && !check.failed(); ++i) {
    const std::string where = nth("typing", i);
    const json& item = (*list)[i];
    if (!check.objectOf(item, {"frame", "text"}, where)) return;
    const std::int64_t first = replay.typing.empty() ? 1 : replay.typing.back().frame + 1;
    const auto frame = check.whole(check.field(item, "frame", where), first, frames, where + ": \"frame\"");
    auto text = check.text(check.field(item, "text", where), 1, kLongestTyping, where + ": \"text\"");
    if (!frame || !text) return;
    replay.typing.push_back({static_cast<int>(*frame), std::move(*text)});
  }
}

void readPauses(Checker& check, const json* list, std::int64_t frames, Replay& replay) {
  if (!(list = check.list(list, static_cast<size_t>(frames), "\"pauses\""))) return;
  for (size_t i = 0; i < list->size() && !check.failed(); ++i) {
    const std::string where = nth("pause", i);
    const json& item = (*list)[i];
    if (!check.objectOf(item, {"frame", "paused"}, where)) return;
    // At least one frame after the last change, so a frame never has two.
    const std::int64_t first = replay.pauses.empty() ? 1 : replay.pauses.back().frame + 1;
    const auto frame = check.whole(check.field(item, "frame", where), first, frames, where + ": \"frame\"");
    const auto paused = check.flag(check.field(item, "paused", where), where + ": \"paused\"");
    if (!frame || !paused) return;
    // The game starts in front; each change is the other way from the one before.
    const bool expected = replay.pauses.empty() || !replay.pauses.back().paused;
    if (*paused != expected) {
      check.fail(where + ": the game must go away and come back in turn, away first");
      return;
    }
    replay.pauses.push_back({static_cast<int>(*frame), *paused});
  }
}

// The order of the frames is not checked, since presses are kept in the order they were given.
// Several may share a frame, so the limit is a fixed count and not the number of frames.
void readPresses(Checker& check, const json* list, std::int64_t frames, Replay& replay) {
  if (!(list = check.list(list, kMostPresses, "\"presses\""))) return;
  for (size_t i = 0; i < list->size() && !check.failed(); ++i) {
    const std::string where = nth("button press", i);
    const json& item = (*list)[i];
    if (!check.objectOf(item, {"frame", "button"}, where)) return;
    const auto frame = check.whole(check.field(item, "frame", where), 1, frames, where + ": \"frame\"");
    auto button = check.text(check.field(item, "button", where), 1, kLongestButtonName, where + ": \"button\"");
    if (!frame || !button) return;
    replay.presses.push_back({static_cast<int>(*frame), std::move(*button)});
  }
}

// What `replay` lost on its way through its own text, which was read back as `read`: the writer keeps
// text that is not UTF-8 with replacement characters, so the file would play other progress or presses.
std::string lostInWriting(const Replay& replay, const Replay& read) {
  const auto first = [](const auto& wrote, const auto& got) {
    size_t at = 0;
    while (at < wrote.size() && at < got.size() && wrote[at] == got[at]) ++at;
    return at;
  };
  const std::string notText = " is not UTF-8 text, which a replay file cannot hold";
  if (const size_t at = first(replay.store, read.store); at < replay.store.size()) {
    return nth("store entry", at) + " (" + shown(json(replay.store[at].key)) + ")" + notText;
  }
  if (const size_t at = first(replay.typing, read.typing); at < replay.typing.size()) {
    return nth("typing", at) + notText;
  }
  if (const size_t at = first(replay.presses, read.presses); at < replay.presses.size()) {
    return nth("button press", at) + notText;
  }
  return "it does not read back as it was written";
}

std::optional<std::string> refusalOf(const Replay& replay, const std::string& text) {
  if (text.size() > kLargestFile) {
    return "it would be " + std::to_string(text.size()) + " bytes, and a replay file is at most " +
           std::to_string(kLargestFile >> 20) + " MiB";
  }
  auto read = parseReplay(text);
  if (auto* complaint = std::get_if<std::string>(&read)) {
    // The game's own text is JSON of this format: only its contents can be refused.
    constexpr std::string_view kDamaged = "is damaged: ";
    if (complaint->starts_with(kDamaged)) complaint->erase(0, kDamaged.size());
    return std::move(*complaint);
  }
  if (const Replay& back = std::get<Replay>(read); back != replay) return lostInWriting(replay, back);
  return std::nullopt;
}

}  // namespace

std::string replayText(const Replay& replay) {
  ordered_json finger = ordered_json::array();
  for (const FingerChange& change : replay.finger) {
    ordered_json item = ordered_json::object();
    item["frame"] = change.frame;
    item["held"] = change.held;
    item["x"] = change.position.x;
    item["y"] = change.position.y;
    item["touches"] = change.touches;
    item["keyHeld"] = change.keyHeld;
    finger.push_back(std::move(item));
  }
  ordered_json keys = ordered_json::array();
  for (const KeyPress& press : replay.keys) {
    ordered_json item = ordered_json::object();
    item["frame"] = press.frame;
    item["key"] = keyName(press.key);
    keys.push_back(std::move(item));
  }
  ordered_json typing = ordered_json::array();
  for (const Typing& typed : replay.typing) {
    ordered_json item = ordered_json::object();
    item["frame"] = typed.frame;
    item["text"] = typed.text;
    typing.push_back(std::move(item));
  }
  ordered_json pauses = ordered_json::array();
  for (const PauseChange& change : replay.pauses) {
    ordered_json item = ordered_json::object();
    item["frame"] = change.frame;
    item["paused"] = change.paused;
    pauses.push_back(std::move(item));
  }
  ordered_json presses = ordered_json::array();
  for (const ButtonPress& press : replay.presses) {
    ordered_json item = ordered_json::object();
    item["frame"] = press.frame;
    item["button"] = press.button;
    presses.push_back(std::move(item));
  }
  ordered_json store = ordered_json::array();
  for (const engine::SettingsEntry& entry : replay.store) store.push_back(storeEntry(entry));
  ordered_json screen = ordered_json::object();
  screen["width"] = replay.screen.width;
  screen["height"] = replay.screen.height;

  std::string text = "{\n";
  const auto line = [&text](std::string_view name, const std::string& value, bool last = false) {
    text += "  \"" + std::string(name) + "\": " + value + (last ? "\n" : ",\n");
  };
  line("game", dumped(ordered_json(kGame)));
  line("format", std::to_string(kReplayFormat));
  line("seed", std::to_string(replay.seed));
  line("debugKeys", replay.debugKeys ? "true" : "false");
  line("screen", dumped(screen));
  line("store", listed(store));
  line("frames", std::to_string(replay.frames()));
  line("frameSeconds", listed(frameRuns(replay.frameSeconds)));
  line("finger", listed(finger));
  line("keys", listed(keys));
  line("typing", listed(typing));
  line("pauses", listed(pauses));
  line("presses", listed(presses));
  line("state", dumped(ordered_json(stateHashText(replay.state))), true);
  return text + "}\n";
}

std::variant<Replay, std::string> parseReplay(std::string_view text) {
  json file;
  try {
    file = json::parse(text);
  } catch (const json::parse_error& error) {
    return "is damaged: not JSON (it goes wrong at byte " + std::to_string(error.byte) + ")";
  }
  if (!file.is_object() || !file.contains("game") || file["game"] != std::string(kGame)) {
    return std::string("is not a Seesaw Duel replay");
  }
  const auto format = file.find("format");
  if (format == file.end() || !format->is_number_integer()) {
    return std::string("is damaged: it has no format number");
  }
  if (*format != kReplayFormat) {
    return "was recorded by another version of the game (replay format " + shown(*format) +
           "; this game plays format " + std::to_string(kReplayFormat) + ")";
  }

  Checker check;
  Replay replay;
  const std::string top = "the replay";
  if (!check.objectOf(file,
                      {"game", "format", "seed", "debugKeys", "screen", "store", "frames", "frameSeconds", "finger",
                       "keys", "typing", "pauses", "presses", "state"},
                      top)) {
    return "is damaged: " + check.complaint();
  }
  const auto seed =
      check.whole(check.field(file, "seed", top), 0, std::numeric_limits<std::uint32_t>::max(), "\"seed\"");
  const auto debugKeys = check.flag(check.field(file, "debugKeys", top), "\"debugKeys\"");
  if (const json* screen = check.field(file, "screen", top);
      screen != nullptr && check.objectOf(*screen, {"width", "height"}, "\"screen\"")) {
    const auto width = check.whole(check.field(*screen, "width", "\"screen\""), 16, 8192, "the screen's width");
    const auto height = check.whole(check.field(*screen, "height", "\"screen\""), 16, 8192, "the screen's height");
    if (width && height) replay.screen = {static_cast<int>(*width), static_cast<int>(*height)};
  }
  readStore(check, check.field(file, "store", top), replay);
  const auto frames = check.whole(check.field(file, "frames", top), 1, kMostReplayFrames, "\"frames\"");
  if (frames) {
    readFrameSeconds(check, check.field(file, "frameSeconds", top), *frames, replay);
    readFinger(check, check.field(file, "finger", top), *frames, replay);
    readKeys(check, check.field(file, "keys", top), *frames, replay);
    // Files from before typing was kept have no "typing": nothing was typed.
    if (file.contains("typing")) readTyping(check, &file["typing"], *frames, replay);
    readPauses(check, check.field(file, "pauses", top), *frames, replay);
    readPresses(check, check.field(file, "presses", top), *frames, replay);
  }
  if (const json* state = check.field(file, "state", top)) {
    const auto hash = state->is_string() ? parseStateHash(state->get_ref<const std::string&>()) : std::nullopt;
    if (hash) {
      replay.state = *hash;
    } else {
      check.fail("\"state\" must be 16 lowercase hexadecimal digits, not " + shown(*state));
    }
  }
  if (check.failed()) return "is damaged: " + check.complaint();
  replay.seed = static_cast<std::uint32_t>(*seed);
  replay.debugKeys = *debugKeys;
  return replay;
}

// The forms that take an error code are used so that a bad path comes back as a complaint and not
// as an exception.
std::variant<Replay, std::string> readReplayFile(const std::filesystem::path& file) {
  std::error_code error;
  // False both for a path with nothing there and for a directory; the second question tells them
  // apart.
  if (!std::filesystem::is_regular_file(file, error)) {
    return std::string(std::filesystem::exists(file, error) ? "is not a file" : "does not exist");
  }
  // The size is asked before the file is opened, because the whole text is then held in memory at
  // once.
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error) return "cannot be read (" + error.message() + ")";
  if (size > kLargestFile) return "is too big for a replay (" + std::to_string(size) + " bytes)";
  // Binary keeps the bytes as they are on every platform, so the byte that a parse error names is
  // the byte in the file.
  std::ifstream in(file, std::ios::binary);
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // A file that could not be opened leaves the stream failed without having reached its end.
  if (!in && !in.eof()) return std::string("cannot be read");
  return parseReplay(text);
}

std::optional<std::string> replayRefusal(const Replay& replay) { return refusalOf(replay, replayText(replay)); }

std::optional<std::string> writeReplayFile(const std::filesystem::path& file, const Replay& replay) {
  const std::string text = replayText(replay);
  if (auto refusal = refusalOf(replay, text)) return "cannot be written: " + *refusal;
  const std::filesystem::path partial = file.string() + ".partial";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) {
      std::error_code ignored;
      std::filesystem::remove(partial, ignored);
      return std::string("cannot be written");
    }
  }
  std::error_code error;
  std::filesystem::rename(partial, file, error);
  if (error) {
    std::filesystem::remove(partial, error);
    return "cannot be written (" + error.message() + ")";
  }
  return std::nullopt;
}

}  // namespace app
