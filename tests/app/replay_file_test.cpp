// Replay files come from outside (a bug report, a mail, a disk that broke): what the game writes it reads
// back exactly, and every damaged, doctored or foreign file is refused in one line that says why.
#include "app/replay_file.h"

#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "support/scratch_folder.h"

namespace {

using nlohmann::json;

// A replay with something in every field, at the edges of the ranges where it can be.
app::Replay sampleReplay() {
  // The case tables further down edit this sample by position and expect numbers worked out from
  // it, such as "from 4 to 8", so a change to an entry, its place or its frame here has to be
  // carried into those cases.
  app::Replay replay;
  // The top of the range the reader accepts: 4294967296, one more, is among the refused seeds.
  replay.seed = 4294967295u;
  replay.debugKeys = true;
  replay.screen = {720, 1280};
  // The keys stand in byte order and each once, because the reader refuses any other order. The
  // values mix whole numbers and text; the text has quotes and multi-byte characters, so escaping
  // and UTF-8 both have to survive the trip.
  replay.store = {{"Alfa Bird", 1}, {"LEVEL", 12}, {"NAME", std::string("Zoë \"the\" ✓")}, {"PATTERN", INT_MIN}};
  // Eight frames that fold into six runs of equal neighbours, of 2, 1, 1, 1, 2 and 1 frames. The
  // 1/60 at the end does not join the 1/60 at the start, since only neighbours share a run. The
  // count of eight is also the last frame that a finger change, typing or pause may name.
  replay.frameSeconds = {1.0f / 60.0f, 1.0f / 60.0f, 0.1f, 0.0f, 0.0333333f, 1.0f / 60.0f, 1.0f / 60.0f, 2.5f};
  // Frames must rise strictly, here 2, 3, 5, 8. A place off the screen, like y = -12, is still
  // accepted, and the third change has the finger up while a key is held, so the two flags are
  // seen to travel separately.
  replay.finger = {{2, true, {270.5f, 288.125f}, 1, false},
                   {3, true, {271.1f, -12.0f}, 2, true},
                   {5, false, {271.1f, -12.0f}, 0, true},
                   {8, true, {0.0f, 959.99f}, 1, false}};
  // Several keys may share a frame, but each entry must come after the one before it by frame and
  // then by key, so F before Space at frame 2 is accepted while the swapped pair, or F twice, is
  // refused.
  replay.keys = {{2, engine::Key::F}, {2, engine::Key::Space}, {7, engine::Key::Escape}, {7, engine::Key::Enter}};
  // A backspace is kept as a character inside the typed text, so it has to come through JSON
  // escaping unchanged, even when it is all that was typed.
  replay.typing = {{3, "Zo\bë"}, {4, "李 \"x\""}, {8, "\b"}};
  // Pauses alternate and begin with going away. The run may end while the game is still away, as
  // it does here at the last frame.
  replay.pauses = {{3, true}, {4, false}, {8, true}};
  // The frames go 6 then 1 on purpose for the round trip: presses are not held to rising order,
  // and the list must come back in the order it was given.
  replay.presses = {{6, "Play Button"}, {1, "OK Button"}};
  // The leading zeros matter: the file holds exactly 16 hexadecimal digits, so a writer that
  // dropped them would make a file the reader refuses.
  replay.state = 0x00c0ffee12345678u;
  return replay;
}

// Gives the reader's complaint, or "(played)" when the text was accepted. That word matches none
// of the expected complaints, so a bad file that slips through fails its check and the failure
// message shows what happened.
std::string complaintAbout(const std::string& text) {
  const auto read = app::parseReplay(text);
  // get_if gives null instead of throwing when the result is a replay. The pointer leads into the
  // local result, so the text is copied out on return.
  const auto* complaint = std::get_if<std::string>(&read);
  return complaint ? *complaint : "(played)";
}

TEST(ReplayFile, WhatIsWrittenIsReadBackExactly) {
  const app::Replay replay = sampleReplay();
  const auto read = app::parseReplay(app::replayText(replay));
  // The assertion ends the test before the std::get below could throw on the wrong alternative.
  // The complaint after << is only fetched when the check has failed, which is when the result
  // does hold a string.
  ASSERT_TRUE(std::holds_alternative<app::Replay>(read)) << std::get<std::string>(read);
  EXPECT_EQ(std::get<app::Replay>(read), replay);
}

TEST(ReplayFile, AFileFromBeforeTheKeyboardPlaysWithNoKeyHeldAndNothingTyped) {
  // Editing the writer's own output keeps the rest of the file current, including its format
  // number: these two fields are optional within the same format, not a sign of another one.
  json file = json::parse(app::replayText(sampleReplay()));
  file.erase("typing");
  for (json& change : file["finger"]) change.erase("keyHeld");
  // This json type keeps an object's fields sorted by name, so the dumped file has them in
  // alphabetical order and the reader must take them that way.
  const auto read = app::parseReplay(file.dump(2));
  ASSERT_TRUE(std::holds_alternative<app::Replay>(read)) << std::get<std::string>(read);
  app::Replay expected = sampleReplay();
  expected.typing.clear();
  // Two of the sample's finger changes have a key held, so the expected replay really differs from
  // the sample, and a reader that made up a value other than false would be caught.
  for (app::FingerChange& change : expected.finger) change.keyHeld = false;
  EXPECT_EQ(std::get<app::Replay>(read), expected);
}

TEST(ReplayFile, AHeadlessRunsFrameTimesAreOneRunOfEqualSeconds) {
  app::Replay replay = sampleReplay();
  // 5400 frames at 1/60 s are 90 seconds of play, stored as the single pair [seconds, 5400]
  // instead of 5400 numbers.
  replay.frameSeconds.assign(5400, 1.0f / 60.0f);
  replay.finger.clear();
  replay.keys.clear();
  replay.pauses.clear();
  replay.presses.clear();
  const json file = json::parse(app::replayText(replay));
  EXPECT_EQ(file["frames"], 5400);
  // Must stop the test if it fails: the json is const, and indexing a const array past its end is
  // undefined instead of adding an element.
  ASSERT_EQ(file["frameSeconds"].size(), 1u);
  EXPECT_EQ(file["frameSeconds"][0][1], 5400);
}

TEST(ReplayFile, ADamagedOrDoctoredFileIsRefusedWithTheReason) {
  // One way to spoil a valid file. The complaint is a piece of the expected message, not all of
  // it, so a case can check just the part that tells it from the others.
  struct Case {
    const char* what;
    std::function<void(json&)> doctor;
    const char* complaint;
  };
  // The edits count entries from 0 and the messages from 1, so a change to store[1] is reported as
  // "store entry 2". Assigning to a field that is absent adds it, which is how the unknown and
  // stray fields get in.
  const Case cases[] = {
      {"no marker", [](json& f) { f.erase("game"); }, "is not a Seesaw Duel replay"},
      {"another game's", [](json& f) { f["game"] = "Pinball replay"; }, "is not a Seesaw Duel replay"},
      {"a newer format", [](json& f) { f["format"] = 2; },
       "was recorded by another version of the game (replay format 2; this game plays format 1)"},
      {"an older format", [](json& f) { f["format"] = 0; }, "was recorded by another version of the game"},
      {"format as text", [](json& f) { f["format"] = "1"; }, "is damaged: it has no format number"},
      {"no format", [](json& f) { f.erase("format"); }, "is damaged: it has no format number"},
      {"an unknown field", [](json& f) { f["cheats"] = true; }, "has an unknown field \"cheats\""},
      {"no seed", [](json& f) { f.erase("seed"); }, "the replay has no \"seed\""},
      {"a negative seed", [](json& f) { f["seed"] = -1; }, "\"seed\" must be a whole number from 0 to 4294967295"},
      {"a seed past 32 bits", [](json& f) { f["seed"] = 4294967296u; }, "\"seed\" must be a whole number"},
      {"a seed past 64 bits", [](json& f) { f["seed"] = 18446744073709551615u; }, "\"seed\" must be a whole number"},
      {"a fractional seed", [](json& f) { f["seed"] = 1.5; }, "\"seed\" must be a whole number"},
      {"debug keys as a number", [](json& f) { f["debugKeys"] = 1; }, "\"debugKeys\" must be true or false"},
      {"a screen too narrow", [](json& f) { f["screen"]["width"] = 0; }, "the screen's width must be"},
      {"a screen too tall", [](json& f) { f["screen"]["height"] = 8193; }, "the screen's height must be"},
      {"a screen as a list",
       [](json& f) {
         // Only the shape is wrong here: the list holds two plain numbers, but the reader wants
         // named width and height.
         f["screen"] = json::array({540, 960});
       },
       "\"screen\" is not an object"},
      {"a store entry with both values", [](json& f) { f["store"][0]["text"] = "1"; },
       "store entry 1 must have either \"int\" or \"text\""},
      {"a store entry with no value", [](json& f) { f["store"][1].erase("int"); }, "store entry 2 must have either"},
      {"store keys out of order", [](json& f) { std::swap(f["store"][0], f["store"][1]); },
       "store entry 2: the keys are not each once and in byte order"},
      {"a store key twice", [](json& f) { f["store"][1]["key"] = "Alfa Bird"; }, "not each once"},
      {"a store number past 32 bits", [](json& f) { f["store"][1]["int"] = 2147483648LL; },
       "store entry 2: \"int\" must be a whole number from -2147483648 to 2147483647"},
      {"a store key too long", [](json& f) { f["store"][0]["key"] = std::string(4097, 'A'); },
       "store entry 1: \"key\" must be a text of 0 to 4096 bytes"},
      {"a store text too long", [](json& f) { f["store"][2]["text"] = std::string((1 << 20) + 1, 'a'); },
       "store entry 3: \"text\" must be a text of 0 to 1048576 bytes"},
      {"too many store entries",
       [](json& f) {
         // Starts from an empty list so that the loop alone sets the count.
         f["store"] = json::array();
         // The <= makes 100001 entries, one over the limit. The keys are not in byte order either,
         // since "10" sorts before "9", so the expected complaint also requires the count to be
         // checked before the order of the keys.
         for (int i = 0; i <= 100000; ++i) f["store"].push_back({{"key", std::to_string(i)}, {"int", i}});
       },
       "\"store\" must be a list of at most 100000 entries"},
      {"no frames", [](json& f) { f["frames"] = 0; }, "\"frames\" must be a whole number from 1 to 1000000"},
      {"too many frames", [](json& f) { f["frames"] = 1000001; }, "\"frames\" must be a whole number"},
      {"frame times short of the frames", [](json& f) { f["frames"] = 9; }, "\"frameSeconds\" give 8 frames, not 9"},
      {"frame times past the frames",
       [](json& f) {
         // The six runs already there cover all 8 frames, so a seventh has 8 - 8 = 0 frames left
         // to fill. That is why the message gives the odd range "from 1 to 0": not even a single
         // frame fits.
         f["frameSeconds"].push_back(json::array({0.1, 1}));
       },
       "frame seconds run 7: the frames must be a whole number from 1 to 0"},
      {"a negative frame time", [](json& f) { f["frameSeconds"][1][0] = -0.1; },
       "frame seconds run 2: the seconds must be a number from 0.0 to 86400.0"},
      {"a frame time of days", [](json& f) { f["frameSeconds"][1][0] = 1e300; }, "the seconds must be a number"},
      {"a frame run without its count", [](json& f) { f["frameSeconds"][0] = json::array({0.1}); },
       "frame seconds run 1 must be [seconds, frames]"},
      {"a finger change out of order", [](json& f) { f["finger"][2]["frame"] = 3; },
       "finger change 3: \"frame\" must be a whole number from 4 to 8"},
      {"a finger change after the end", [](json& f) { f["finger"][3]["frame"] = 9; }, "from 6 to 8"},
      {"a finger change before the start", [](json& f) { f["finger"][0]["frame"] = 0; }, "from 1 to 8"},
      {"a finger far off the screen", [](json& f) { f["finger"][1]["x"] = 1e9; },
       "finger change 2: \"x\" must be a number from -65536.0 to 65536.0"},
      {"a finger position as text", [](json& f) { f["finger"][0]["y"] = "288"; }, "\"y\" must be a number"},
      {"negative touches", [](json& f) { f["finger"][0]["touches"] = -1; },
       "\"touches\" must be a whole number from 0"},
      {"a finger change with no held", [](json& f) { f["finger"][0].erase("held"); },
       "finger change 1 has no \"held\""},
      {"a key that is not the game's", [](json& f) { f["keys"][0]["key"] = "W"; },
       "key press 1: no key is called \"W\""},
      {"keys out of order", [](json& f) { std::swap(f["keys"][0], f["keys"][1]); }, "key press 2 is not after"},
      {"a key twice in a frame", [](json& f) { f["keys"][1]["key"] = "F"; }, "key press 2 is not after"},
      {"a key held as a number", [](json& f) { f["finger"][1]["keyHeld"] = 1; },
       "finger change 2: \"keyHeld\" must be true or false"},
      {"typing out of order", [](json& f) { f["typing"][1]["frame"] = 3; },
       "typing 2: \"frame\" must be a whole number from 4 to 8"},
      {"typing after the end", [](json& f) { f["typing"][2]["frame"] = 9; }, "typing 3: \"frame\" must be"},
      {"typing of nothing", [](json& f) { f["typing"][0]["text"] = ""; },
       "typing 1: \"text\" must be a text of 1 to 4096 bytes"},
      {"typing as a number", [](json& f) { f["typing"][0]["text"] = 7; }, "typing 1: \"text\" must be a text"},
      {"typing with a stray field", [](json& f) { f["typing"][0]["key"] = "Enter"; },
       "typing 1 has an unknown field \"key\""},
      {"typing as an object", [](json& f) { f["typing"] = json::object(); }, "\"typing\" must be a list"},
      {"a pause at the same frame as the one before", [](json& f) { f["pauses"][1]["frame"] = 3; },
       "pause 2: \"frame\" must be a whole number from 4 to 8"},
      {"a game that comes back before it went away", [](json& f) { f["pauses"][0]["paused"] = false; },
       "pause 1: the game must go away and come back in turn, away first"},
      {"a game away twice in a row", [](json& f) { f["pauses"][1]["paused"] = true; }, "pause 2: the game must go"},
      {"a press at frame 0", [](json& f) { f["presses"][0]["frame"] = 0; }, "button press 1: \"frame\" must be"},
      {"a press with no name", [](json& f) { f["presses"][1]["button"] = ""; }, "button press 2: \"button\" must be"},
      {"finger as an object", [](json& f) { f["finger"] = json::object(); }, "\"finger\" must be a list"},
      {"a state in capitals", [](json& f) { f["state"] = "00C0FFEE12345678"; },
       "\"state\" must be 16 lowercase hexadecimal digits, not \"00C0FFEE12345678\""},
      {"a state as a number", [](json& f) { f["state"] = 12; }, "\"state\" must be 16 lowercase hexadecimal digits"},
      {"a doctored value is quoted short", [](json& f) { f["frames"] = std::string(10000, '9'); },
       "\"frames\" must be a whole number from 1 to 1000000, not \"99999"},
  };
  const json valid = json::parse(app::replayText(sampleReplay()));
  for (const Case& c : cases) {
    // A fresh copy for each case, so one case's damage never reaches the next and each complaint
    // has a single cause.
    json file = valid;
    c.doctor(file);
    const std::string complaint = complaintAbout(file.dump(2));
    // Accepts the expected words anywhere in the message, as the reader may put more before or
    // after them.
    EXPECT_NE(complaint.find(c.complaint), std::string::npos) << c.what << ": " << complaint;
    EXPECT_EQ(complaint.find('\n'), std::string::npos) << c.what << ": " << complaint;
    // Holds the message to a short line whatever the file contains. The case with 10000 nines as
    // its frame count would break this if the reader quoted the value whole.
    EXPECT_LT(complaint.size(), 160u) << c.what << ": " << complaint;
  }
}

TEST(ReplayFile, TextThatIsNotJsonIsDamaged) {
  for (const char* text : {"", "replay", "{\"game\": \"Seesaw Duel replay\", \"format\": 1,", "\x89PNG\r\n", "[1, 2"}) {
    // rfind with position 0 tests only the start of the string, so this reads "begins with"; a
    // plain find would also accept the words further in.
    EXPECT_EQ(complaintAbout(text).rfind("is damaged: not JSON", 0), 0u) << '"' << text << '"';
  }
}

TEST(ReplayFile, AFileCutShortAnywhereIsDamaged) {
  const std::string text = app::replayText(sampleReplay());
  // The last brace closes the outermost object. A piece that ends before it is unfinished JSON,
  // while one that includes it may be a complete file lacking only what follows, so the loop stays
  // short of it.
  const size_t lastBrace = text.rfind('}');
  for (size_t length = 0; length < lastBrace; ++length) {
    EXPECT_EQ(complaintAbout(text.substr(0, length)).rfind("is damaged: not JSON", 0), 0u) << length << " bytes";
  }
}

TEST(ReplayFile, AFileIsWrittenWholeAndReadFromDisk) {
  testing_support::ScratchFolder folder("replay");
  const auto file = folder.path() / "match.json";
  ASSERT_EQ(app::writeReplayFile(file, sampleReplay()), std::nullopt);
  // A finished write must leave nothing under the temporary name beside the file, here
  // match.json.partial.
  EXPECT_FALSE(std::filesystem::exists(file.string() + ".partial"));
  const auto read = app::readReplayFile(file);
  ASSERT_TRUE(std::holds_alternative<app::Replay>(read)) << std::get<std::string>(read);
  EXPECT_EQ(std::get<app::Replay>(read), sampleReplay());
}

TEST(ReplayFile, WhatCannotBeReadOrWrittenIsSaid) {
  testing_support::ScratchFolder folder("replay");
  // If the read succeeded, std::get would throw and the test would fail, so no separate check of
  // the alternative is needed.
  EXPECT_EQ(std::get<std::string>(app::readReplayFile(folder.path() / "none.json")), "does not exist");
  EXPECT_EQ(std::get<std::string>(app::readReplayFile(folder.path())), "is not a file");
  // The device exists but never ends, so it has to be refused for its kind before its content is
  // read; reading to the end would not finish.
  EXPECT_EQ(std::get<std::string>(app::readReplayFile("/dev/zero")), "is not a file");

  // None of the parent folders exist, and the writer is expected to report that instead of
  // creating them.
  const auto unwritable = folder.path() / "no" / "such" / "folder" / "match.json";
  EXPECT_TRUE(app::writeReplayFile(unwritable, sampleReplay()).has_value());
  EXPECT_FALSE(std::filesystem::exists(unwritable));
}

// The writer checks what it writes against the reader, so a file it writes is one --replay plays as it was
// recorded; what a file cannot carry is named.
TEST(ReplayFile, AReplayThatWouldNotPlayBackIsNotWrittenAndTheWriterSaysWhy) {
  // Here the change is made to the replay in memory, not to the JSON, since it is the writer that
  // must notice it.
  struct Case {
    const char* what;
    std::function<void(app::Replay&)> change;
    const char* refusal;  // nullptr: written and played alike
  };
  const Case cases[] = {
      {"the sample", [](app::Replay&) {}, nullptr},
      {"an empty store key and a long name",
       [](app::Replay& r) {
         // An empty key sorts before every other, so it has to go first to keep the store in byte
         // order.
         r.store.insert(r.store.begin(), {"", 1});
         // Keeps the last key, so the order still holds, and gives it a text of 100000 bytes: far
         // past the 4096 allowed for a key, yet within the 1048576 allowed for a text.
         r.store.back() = {"PATTERN", std::string(100000, 'n')};
       },
       nullptr},
      {"a stored name that is not UTF-8", [](app::Replay& r) { r.store[2].value = std::string("Zo\xEB"); },
       "store entry 3 (\"NAME\") is not UTF-8 text, which a replay file cannot hold"},
      {"a pressed name that is not UTF-8", [](app::Replay& r) { r.presses[1].button = "OK\xFF"; },
       "button press 2 is not UTF-8 text"},
      {"typing that is not UTF-8", [](app::Replay& r) { r.typing[0].text = "\xC3"; }, "typing 1 is not UTF-8 text"},
      {"more frames than a replay holds",
       [](app::Replay& r) { r.frameSeconds.resize(app::kMostReplayFrames + 1, 0.02f); },
       "\"frames\" must be a whole number from 1 to 1000000, not 1000001"},
      {"a press name longer than any button's", [](app::Replay& r) { r.presses[0].button = std::string(257, 'B'); },
       "button press 1: \"button\" must be a text of 1 to 256 bytes"},
  };
  testing_support::ScratchFolder folder("replay");
  const auto file = folder.path() / "match.json";
  for (const Case& c : cases) {
    // Earlier cases write to the same path. Without this, a file left by one of them would make a
    // later refusal look as if it had written something. Removing a file that is not there is no
    // error.
    std::filesystem::remove(file);
    app::Replay replay = sampleReplay();
    c.change(replay);
    // The refusal is asked for on its own as well as through the writer, so the two answers can be
    // compared below.
    const auto refusal = app::replayRefusal(replay);
    const auto written = app::writeReplayFile(file, replay);
    if (c.refusal == nullptr) {
      // The refusal is only dereferenced when the check fails, which is when it holds a text.
      EXPECT_EQ(refusal, std::nullopt) << c.what << ": " << *refusal;
      ASSERT_EQ(written, std::nullopt) << c.what << ": " << *written;
      const auto read = app::readReplayFile(file);
      ASSERT_TRUE(std::holds_alternative<app::Replay>(read)) << c.what << ": " << std::get<std::string>(read);
      EXPECT_EQ(std::get<app::Replay>(read), replay) << c.what;
      // The checks below dereference the refusal, which is empty for a replay that was written.
      continue;
    }
    // Ends the whole test, later cases included, because the lines below need a refusal to look
    // into.
    ASSERT_TRUE(refusal.has_value()) << c.what;
    EXPECT_NE(refusal->find(c.refusal), std::string::npos) << c.what << ": " << *refusal;
    // "is damaged" is how the reader speaks of a file. Here there is no file yet, so those words
    // must not find their way into the writer's reason.
    EXPECT_EQ(refusal->find("is damaged"), std::string::npos) << c.what << ": " << *refusal;
    // The writer must give the very same reason behind its own opening words. An empty result,
    // meaning it wrote the file, would not equal any text and fails here too.
    EXPECT_EQ(written, "cannot be written: " + *refusal) << c.what;
    // A refused replay leaves nothing on disk, neither the file nor its temporary one.
    EXPECT_FALSE(std::filesystem::exists(file)) << c.what;
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".partial")) << c.what;
  }
}

}  // namespace
