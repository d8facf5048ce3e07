// The JSON side of clip and controller files: strict about members and types, so a typo in a file is
// reported when it loads instead of silently leaving a move without its events.
#include "engine/animation/animation_files.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

#include "engine/files.h"
#include "engine/log.h"

namespace engine {
namespace {

using nlohmann::json;

// What is wrong inside a file, said without the file's name; inFile() adds it.
struct Problem : std::runtime_error {
  using std::runtime_error::runtime_error;
};
// The whole message, naming the file.
struct FileRejected : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Finds where json::parse gave up, for the message: a pass over the text that builds nothing and keeps the
// first error's byte and text. Overflowing numbers ("1e400") are refused this way too, with their line.
struct ErrorLocator final : nlohmann::json_sax<json> {
  // The value callbacks return true so that the pass goes on until it meets the error.
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool key(string_t&) override { return true; }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  // Keeps the position and message for parseFile; returning false ends the pass here.
  bool parse_error(std::size_t position, const std::string&, const json::exception& error) override {
    byte = position;
    what = error.what();
    return false;
  }

  std::size_t byte = 0;
  std::string what;
};

// The reason in a library message, without its "[json.exception...]" tag and its position.
std::string reasonOf(std::string what) {
  if (const auto tag = what.find("] "); what.starts_with("[json.exception.") && tag != std::string::npos) {
    what = what.substr(tag + 2);
  }
  // A message that names no column, such as one about a number out of range, is kept whole from
  // here on.
  if (const auto column = what.find("column"); column != std::string::npos) {
    if (const auto colon = what.find(": ", column); colon != std::string::npos) what = what.substr(colon + 2);
  }
  return what;
}

// Notes the first member given twice in one object, which the library would read as its last without a
// word, and where it is: the enclosing members' names and the lists' item numbers, from the file down.
class RepeatFinder {
 public:
  // The parser calls this for each step of the text, in order. frames_ mirrors the objects and
  // lists open at that moment, innermost last. It returns true throughout, so nothing is dropped
  // from the parsed result.
  bool operator()(int, json::parse_event_t event, json& parsed) {
    using Event = json::parse_event_t;
    switch (event) {
      case Event::object_start:
      case Event::array_start:
        frames_.push_back({event == Event::array_start, 0, {}, {}});
        break;
      case Event::key: {
        // A key comes only inside an object, so the innermost frame exists and is that object's.
        Frame& object = frames_.back();
        object.key = parsed.get<std::string>();
        // insert reports false for a name already in this object. The same name in another object
        // is no repeat, since each frame has its own set, and once a repeat is noted later ones do
        // not replace it.
        if (!object.keys.insert(object.key).second && repeat_.empty())
          repeat_ = "\"" + object.key + "\" is given twice, in " + where();
        break;
      }
      case Event::object_end:
      case Event::array_end:
        // The closed object or list is itself an item of whatever encloses it, so its frame must
        // go before the count; otherwise a closed list would count itself.
        frames_.pop_back();
        countItem();
        break;
      case Event::value:
        countItem();
        break;
    }
    return true;
  }
  const std::string& repeat() const { return repeat_; }

 private:
  struct Frame {
    bool list;
    std::size_t items;  // a list's items so far
    std::string key;    // an object's member being read
    std::set<std::string> keys;
  };
  // Counts finished items, and only when the enclosing frame is a list; a member's value in an
  // object needs no count, as its key already names it.
  void countItem() {
    if (!frames_.empty() && frames_.back().list) ++frames_.back().items;
  }
  // The object being read, from the file down: "clips, item 6" (items counted from 1).
  std::string where() const {
    std::string path;
    // Leaves out the innermost frame, which is the object with the repeat; its key is already in
    // the message. A list's count covers finished items only, so the one being read is one more:
    // five finished gives "item 6".
    for (std::size_t i = 0; i + 1 < frames_.size(); ++i) {
      path += (path.empty() ? "" : ", ") +
              (frames_[i].list ? "item " + std::to_string(frames_[i].items + 1) : frames_[i].key);
    }
    return path.empty() ? "the file" : path;
  }

  std::vector<Frame> frames_;
  std::string repeat_;
};

// Parses once for the result, and a second time only after a failure, to learn the line. The
// result is not yet checked for its members; the readers below do that.
json parseFile(const std::string& path) {
  const FileText file = readTextFile(path);
  if (!file.text) throw FileRejected(path + ": cannot be read: " + file.error);
  const std::string& text = *file.text;
  try {
    RepeatFinder repeats;
    // Passed by reference because the parser keeps its callback by value: a copy would collect the
    // repeat and leave this object's text empty.
    json parsed = json::parse(text, std::ref(repeats));
    // This is not a json::exception, so the handler below does not catch it and the message goes
    // out as it is.
    if (!repeats.repeat().empty()) throw FileRejected(path + ": " + repeats.repeat());
    return parsed;
  } catch (const json::exception& error) {
    ErrorLocator locator;
    json::sax_parse(text, &locator);
    // If the second pass meets no error there is no line to name, and the first exception's reason
    // is used alone.
    if (locator.what.empty()) throw FileRejected(path + ": not valid JSON: " + reasonOf(error.what()));
    // `byte` counts the characters read, the offending one included.
    const std::size_t end = std::min<std::size_t>(locator.byte > 0 ? locator.byte - 1 : 0, text.size());
    const auto line = 1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(end), '\n');
    throw FileRejected(path + ": line " + std::to_string(line) + ": not valid JSON: " + reasonOf(locator.what));
  }
}

// A name of a file in one folder, not a way to another: no separator, neither "." nor "..", no NUL (which
// would end the name where the system reads it).
bool isFileName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

// Runs a reader and puts the file's name before whatever it reports. A FileRejected already names
// its file and passes through unchanged.
template <class Read>
auto inFile(const std::string& path, Read read) {
  try {
    return read();
  } catch (const Problem& problem) {
    throw FileRejected(path + ": " + problem.what());
  } catch (const json::exception& error) {
    throw FileRejected(path + ": " + error.what());
  }
}

// Also establishes that the value is an object, so the readers call it before they look up any
// member. Names must match exactly, capitals included.
void onlyMembers(const json& object, std::initializer_list<const char*> allowed, const std::string& where) {
  if (!object.is_object()) throw Problem(where + " must be an object");
  for (const auto& item : object.items()) {
    if (std::none_of(allowed.begin(), allowed.end(), [&](const char* name) { return item.key() == name; })) {
      throw Problem(where + ": unknown member \"" + item.key() + "\"");
    }
  }
}

// Returns a pointer into the object, valid as long as the object is, or null for an absent
// optional member. A member written as null counts as present and then fails its reader's type
// check.
const json* member(const json& object, const char* name, const std::string& where, bool required) {
  auto it = object.find(name);
  if (it == object.end()) {
    if (required) throw Problem(where + ": \"" + name + "\" is missing");
    return nullptr;
  }
  return &*it;
}

// An absent optional text and an empty one both come back empty. Required means only that the
// member is there: "" passes here, and link() is what refuses a clip without a name.
std::string readString(const json& object, const char* name, const std::string& where, bool required) {
  const json* value = member(object, name, where, required);
  if (!value) return {};
  if (!value->is_string()) throw Problem(where + ": \"" + name + "\" must be a text");
  return value->get<std::string>();
}

// Every number of these files is stored as a float; one beyond a float's range is refused, not made infinite.
bool fitsFloat(const json& number) { return std::abs(number.get<double>()) <= std::numeric_limits<float>::max(); }

// The fallback is used only for an absent optional member; a required one throws instead.
float readNumber(const json& object, const char* name, const std::string& where, bool required, float fallback) {
  const json* value = member(object, name, where, required);
  if (!value) return fallback;
  if (!value->is_number()) throw Problem(where + ": \"" + name + "\" must be a number");
  // Tested as a double before narrowing: 1e39 is a valid double but exceeds the largest float,
  // about 3.4e38.
  if (!fitsFloat(*value)) throw Problem(where + ": \"" + name + "\" is too large: " + value->dump());
  return value->get<float>();
}

const json& readArray(const json& object, const char* name, const std::string& where, bool required) {
  // Static because a reference to it is returned; callers can loop over an absent list as over an
  // empty one.
  static const json empty = json::array();
  const json* value = member(object, name, where, required);
  if (!value) return empty;
  if (!value->is_array()) throw Problem(where + ": \"" + name + "\" must be a list");
  return *value;
}

std::vector<std::string> readStrings(const json& object, const char* name, const std::string& where, bool required) {
  std::vector<std::string> strings;
  for (const json& item : readArray(object, name, where, required)) {
    if (!item.is_string()) throw Problem(where + ": \"" + name + "\" must list texts");
    strings.push_back(item.get<std::string>());
  }
  return strings;
}

// A key [0.5, 0, 90, 0] becomes time 0.5 with the value (0, 90, 0). Whether times lie within the
// clip, and their order, is left to link(), which knows the clip's length.
std::vector<PoseKey> readCurve(const json& track, const char* channel, const std::string& where) {
  std::vector<PoseKey> keys;
  for (const json& key : readArray(track, channel, where, false)) {
    if (!key.is_array() || key.size() != 4 ||
        !std::all_of(key.begin(), key.end(), [](const json& v) { return v.is_number(); })) {
      throw Problem(where + ": a \"" + channel + "\" key must be 4 numbers [time, x, y, z], not " + key.dump());
    }
    // Comes after the type check because fitsFloat reads each item as a number and would throw the
    // library's own error on a text.
    if (!std::all_of(key.begin(), key.end(), fitsFloat)) {
      throw Problem(where + ": a \"" + channel + "\" key has a number too large: " + key.dump());
    }
    keys.push_back({key[0].get<float>(), Vector3(key[1].get<float>(), key[2].get<float>(), key[3].get<float>())});
  }
  return keys;
}

AnimationClip readClip(const json& object, std::size_t index) {
  // Until the name is read, messages identify the clip by its place in the file, counted from 1;
  // afterwards by its name.
  std::string where = "clip " + std::to_string(index + 1);
  onlyMembers(object, {"name", "length", "loop", "events", "tracks"}, where);
  AnimationClip clip;
  clip.name = readString(object, "name", where, true);
  where = "clip \"" + clip.name + "\"";
  clip.length = readNumber(object, "length", where, true, 0.0f);
  if (const json* loop = member(object, "loop", where, false)) {
    if (!loop->is_boolean()) throw Problem(where + ": \"loop\" must be true or false");
    clip.loop = loop->get<bool>();
  }
  for (const json& item : readArray(object, "events", where, false)) {
    const std::string eventWhere = where + ": an event";
    onlyMembers(item, {"time", "call", "arg"}, eventWhere);
    // Braced values are evaluated left to right, so an event lacking both time and call is
    // reported for its time.
    clip.events.push_back({readNumber(item, "time", eventWhere, true, 0.0f), readString(item, "call", eventWhere, true),
                           readString(item, "arg", eventWhere, false)});
  }
  if (const json* tracks = member(object, "tracks", where, false)) {
    if (!tracks->is_object()) throw Problem(where + ": \"tracks\" must be an object keyed by bone name");
    // The JSON library holds an object's members sorted by name, so tracks come in alphabetical
    // order and not the file's; the first-seen order of the library's bones follows from that.
    for (const auto& item : tracks->items()) {
      const std::string trackWhere = where + ", bone \"" + item.key() + "\"";
      onlyMembers(item.value(), {"rotation", "position"}, trackWhere);
      // boneIndex is left at 0 here and means nothing until link() sets it.
      clip.tracks.push_back({item.key(), readCurve(item.value(), "rotation", trackWhere),
                             readCurve(item.value(), "position", trackWhere)});
    }
  }
  return clip;
}

ClipLibrary readClipLibrary(const std::string& path) {
  const json root = parseFile(path);
  return inFile(path, [&] {
    onlyMembers(root, {"clips"}, "the file");
    ClipLibrary library;
    // The list must be there but may be empty, which gives a library without clips.
    const json& clips = readArray(root, "clips", "the file", true);
    for (std::size_t i = 0; i < clips.size(); ++i) library.clips.push_back(readClip(clips[i], i));
    // Linking happens inside inFile, so a bad length or a duplicate clip name is reported with the
    // file's name, like a wrong member.
    if (std::string error = library.link(); !error.empty()) throw Problem(error);
    return library;
  });
}

// Reads the controller's own members first, then each clip file in the listed order, and links
// once everything is merged. Any rejected file on the way ends the load with an exception.
AnimatorController readController(const std::string& path) {
  const json root = parseFile(path);
  AnimatorController controller = inFile(path, [&] {
    onlyMembers(root, {"clips", "defaultState", "triggers", "states", "transitions"}, "the file");
    AnimatorController read;
    read.defaultState = readString(root, "defaultState", "the file", true);
    read.triggers = readStrings(root, "triggers", "the file", false);
    const json& states = readArray(root, "states", "the file", true);
    for (std::size_t i = 0; i < states.size(); ++i) {
      const std::string where = "state " + std::to_string(i + 1);
      onlyMembers(states[i], {"name", "clip", "next", "speed"}, where);
      // The values follow the order of the state's fields. An absent "next" is stored as an empty
      // text and an absent "speed" as 1.
      read.states.push_back({readString(states[i], "name", where, true), readString(states[i], "clip", where, true),
                             readString(states[i], "next", where, false),
                             readNumber(states[i], "speed", where, false, 1.0f)});
    }
    for (const json& item : readArray(root, "transitions", "the file", false)) {
      const std::string where = "a transition";
      onlyMembers(item, {"from", "trigger", "to"}, where);
      read.transitions.push_back({readString(item, "from", where, true), readString(item, "trigger", where, true),
                                  readString(item, "to", where, true)});
    }
    return read;
  });
  // Checked before any clip file is opened. An empty list rejects the controller, whereas a listed
  // name that is no file name is only logged and skipped below.
  const std::vector<std::string> clipFiles = inFile(path, [&] {
    std::vector<std::string> files = readStrings(root, "clips", "the file", true);
    if (files.empty()) throw Problem("\"clips\" lists no clip file");
    return files;
  });
  // Clip files are looked up beside the controller file, not in the working directory.
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  for (const std::string& file : clipFiles) {
    if (!isFileName(file)) {
      // Dumping the name as JSON quotes it and escapes control characters, so a NUL in it shows up
      // in the log line.
      Log::debug(path + ": the clip file " + json(file).dump(-1, ' ', false, json::error_handler_t::replace) +
                 " is not a file name in the controller's folder; it is left out");
      continue;
    }
    ClipLibrary library;
    try {
      library = readClipLibrary((folder / file).string());
    } catch (const FileRejected& error) {
      // One bad clip file rejects the whole controller. The message starts with the clip file's
      // path, so the controller that lists it is added at the end.
      throw FileRejected(std::string(error.what()) + " (a clip file of " + path + ")");
    }
    // Only the clips move over, not the library's bones, so the bone indices set while that file
    // loaded do not refer to the merged library.
    for (AnimationClip& clip : library.clips) controller.clips.clips.push_back(std::move(clip));
  }
  // Runs after the merge so that it sees the clips of every file together. It stands outside
  // inFile, so the path is added here.
  if (std::string error = controller.link(); !error.empty()) throw FileRejected(path + ": " + error);
  return controller;
}

}  // namespace

// Turns a rejection into a null pointer with its message; on success the message is empty.
// Exceptions of other types, such as running out of memory, pass on to the caller.
Loaded<ClipLibrary> loadClipLibrary(const std::string& path) {
  try {
    return {std::make_shared<const ClipLibrary>(readClipLibrary(path)), {}};
  } catch (const FileRejected& error) {
    return {nullptr, error.what()};
  }
}

// Follows the same contract as loadClipLibrary; the message may name a clip file as well as the
// controller.
Loaded<AnimatorController> loadAnimatorController(const std::string& path) {
  try {
    return {std::make_shared<const AnimatorController>(readController(path)), {}};
  } catch (const FileRejected& error) {
    return {nullptr, error.what()};
  }
}

}  // namespace engine
