// Whole runs of the seesaw command judged by the state line they end with: the same seed and flags play the
// same run and another seed another; a recorded match replays to the state it ended in,
// whatever progress the replaying player has; a replay that plays otherwise, or cannot be played, says so;
// and what --record writes, --replay plays, or --record says at once why it cannot.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/sqlite/sqlite_settings_store.h"
#include "support/run_seesaw.h"
#include "support/scratch_folder.h"

namespace {

using nlohmann::json;
using testing_support::ProcessResult;
using testing_support::runSeesaw;
using testing_support::ScratchFolder;

// Long enough for a match started from the menus to end and its result panel to come up.
constexpr const char* kMatchFrames = "6000";

// The state the run ended in: its last line of output must be the state line.
std::string stateOf(const ProcessResult& run) {
  // The pattern takes in the line break before and after, so the state has to fill a whole line at
  // the end of the output.
  static const std::regex line(R"((?:^|\n)state ([0-9a-f]{16})\n$)");
  std::smatch match;
  // Gives back the output instead of throwing, so a failed comparison shows what the run printed.
  if (!std::regex_search(run.standardOutput, match, line)) return "(no state line in: " + run.standardOutput + ")";
  return match[1];
}

// Runs headless on a fresh data folder of its own.
ProcessResult playFresh(std::vector<std::string> arguments) {
  // The folder object lives until the function returns, which is after the run has finished with
  // it.
  const ScratchFolder data("replay-data");
  arguments.insert(arguments.end(), {"--headless", "--data-dir", data.path().string()});
  return runSeesaw(arguments);
}

bool endedAMatch(const ProcessResult& run) {
  // The digits follow the result word directly, as in "Level: 4, Won120". The line is looked for
  // on standard error; the state line comes on standard output.
  static const std::regex result(R"(Level: \d+, (Won|Lose|Failed)\d+)");
  return std::regex_search(run.standardError, result);
}

// Counts line breaks, so a last line without one is not counted.
int lineCount(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

json readJson(const std::filesystem::path& file) {
  std::ifstream in(file);
  // Throws on a missing or malformed file, which fails the test that asked for it.
  return json::parse(in);
}

// The stream is a temporary, so it is flushed and closed at the end of the statement, before a run
// started next can open the file.
void writeText(const std::filesystem::path& file, const std::string& text) { std::ofstream(file) << text; }

// A headless run, with what of its output the seed shows in: who jumps first, the moves drawn, the AI's dice and
// the random finger all come from it.
struct SeededRun {
  const char* name;
  std::vector<std::string> arguments;
  bool endsInAState;  // a run of frames ends in its state line; --matches prints a summary line per match instead
};

void PrintTo(const SeededRun& run, std::ostream* out) { *out << run.name; }

class SameSeedTest : public testing::TestWithParam<SeededRun> {};

TEST_P(SameSeedTest, TheSameSeedAndFlagsPlayTheSameRunAndAnotherSeedAnother) {
  const SeededRun& c = GetParam();
  const auto run = [&c](const char* seed) {
    std::vector<std::string> arguments = c.arguments;
    arguments.insert(arguments.end(), {"--seed", seed});
    return playFresh(arguments);
  };
  const ProcessResult first = run("5");
  ASSERT_EQ(first.exitStatus, 0) << first.standardError;
  EXPECT_TRUE(endedAMatch(first)) << "no match ended in:\n" << first.standardError;
  if (c.endsInAState) {
    EXPECT_EQ(stateOf(first).size(), 16u) << first.standardOutput;
  }
  const ProcessResult again = run("5");
  EXPECT_EQ(again.standardOutput, first.standardOutput);
  EXPECT_EQ(again.standardError, first.standardError) << "the log of the same run";
  // A few seeds end alike (an early crash of the AI leaves little to tell them apart); a game that ignores the
  // seed plays every one of them alike.
  const bool another = std::ranges::any_of(
      std::array{"6", "7", "8"}, [&](const char* seed) { return run(seed).standardOutput != first.standardOutput; });
  EXPECT_TRUE(another) << "seeds 6 to 8 all played the run of seed 5:\n" << first.standardOutput;
}

INSTANTIATE_TEST_SUITE_P(
    Runs, SameSeedTest,
    testing::Values(
        SeededRun{"CarefulMatchOfFrames", {"--autoplay", "careful", "--level", "4", "--frames", kMatchFrames}, true},
        SeededRun{"GreedyMatchOfFrames", {"--autoplay", "greedy", "--level", "4", "--frames", kMatchFrames}, true},
        SeededRun{"RandomMatchOfFrames", {"--autoplay", "random", "--level", "4", "--frames", kMatchFrames}, true},
        SeededRun{"ThreeCarefulMatches", {"--autoplay", "careful", "--level", "7", "--matches", "3"}, false}),
    [](const testing::TestParamInfo<SeededRun>& info) { return std::string(info.param.name); });

// A headless match of the random finger (it taps anywhere, menus included) recorded once for the tests below.
class RecordedMatch : public testing::Test {
 protected:
  // Runs once for the whole suite, since a recording takes a full game run. The folder has to
  // exist first because file() dereferences it.
  static void SetUpTestSuite() {
    folder_ = new ScratchFolder("replay");
    // The recording goes to the suite's folder and not to the data folder of playFresh, which
    // lasts only as long as that call.
    recording_ = playFresh({"--autoplay", "random", "--seed", "11", "--level", "3", "--frames", kMatchFrames,
                            "--record", file().string()});
  }
  static void TearDownTestSuite() {
    delete folder_;
    folder_ = nullptr;
  }

  static std::filesystem::path file() { return folder_->path() / "match.json"; }
  static std::filesystem::path scratch(const char* name) { return folder_->path() / name; }
  static const ProcessResult& recording() { return recording_; }

  // Replays `file` headless on the data folder `data`.
  static ProcessResult replay(const std::filesystem::path& replayFile, const std::filesystem::path& data) {
    // No seed, level or autoplayer is passed: those have to come from the replay file.
    return runSeesaw({"--headless", "--replay", replayFile.string(), "--data-dir", data.string()});
  }

 private:
  static inline ScratchFolder* folder_ = nullptr;
  // Shared by all tests of the suite, which only read it; each checks or uses the outcome of the
  // same run.
  static inline ProcessResult recording_;
};

TEST_F(RecordedMatch, ItReplaysHeadlessToTheStateItEndedIn) {
  ASSERT_EQ(recording().exitStatus, 0) << recording().standardError;
  ASSERT_TRUE(endedAMatch(recording())) << recording().standardError;
  const json recorded = readJson(file());
  EXPECT_EQ(recorded["seed"], 11);
  EXPECT_GT(recorded["finger"].size(), 10u) << "the random finger's taps are kept";
  // The state stored in the file and the one printed at the end come from the same run and must
  // agree.
  EXPECT_EQ(recorded["state"], stateOf(recording()));

  const ScratchFolder fresh("replay-data");
  const ProcessResult played = replay(file(), fresh.path());
  EXPECT_EQ(played.exitStatus, 0) << played.standardError;
  EXPECT_EQ(stateOf(played), stateOf(recording()));
  // The complaint about a differing end contains these words, so their absence shows that the
  // replay raised none.
  EXPECT_EQ(played.standardError.find("the replay"), std::string::npos) << played.standardError;
}

TEST_F(RecordedMatch, ItReplaysFromItsOwnProgressAndLeavesThePlayersAlone) {
  const ScratchFolder data("replay-data");
  // Five frames are enough to leave a folder whose stored progress is at level 9, unlike the
  // recording's level 3.
  ASSERT_EQ(runSeesaw({"--headless", "--frames", "5", "--level", "9", "--seed", "1", "--data-dir", data.path().string()})
                .exitStatus, 0);
  const ProcessResult played = replay(file(), data.path());
  EXPECT_EQ(played.exitStatus, 0) << played.standardError;
  EXPECT_EQ(stateOf(played), stateOf(recording()));
  // Shows that the replay took its level from the file and not from the folder.
  EXPECT_NE(played.standardError.find("Level 3 is ready"), std::string::npos) << played.standardError;

  // The player's own progress is still at level 9: a run on it ends as one that never saw the replay.
  const ScratchFolder untouched("replay-data");
  ASSERT_EQ(runSeesaw({"--headless", "--frames", "5", "--level", "9", "--seed", "1", "--data-dir", untouched.path().string()})
                .exitStatus, 0);
  // Leaves out --level on purpose, so the run depends on the progress stored in the folder. Had
  // the replay written its level 3 there, the two states compared below would differ.
  const auto lastRun = [](const std::filesystem::path& folder) {
    return stateOf(runSeesaw({"--headless", "--frames", "5", "--seed", "1", "--data-dir", folder.string()}));
  };
  EXPECT_EQ(lastRun(data.path()), lastRun(untouched.path()));
}

TEST_F(RecordedMatch, AReplayThatPlaysOtherwiseSaysWhereItEnded) {
  struct Case {
    const char* what;
    std::function<void(json&)> doctor;
  };
  const Case cases[] = {
      {"a stretch of the finger left out",
       [](json& f) { f["finger"].erase(f["finger"].begin() + 10, f["finger"].begin() + 20); }},
      {"another seed", [](json& f) { f["seed"] = 12; }},
      {"other progress", [](json& f) { f["store"] = json::array({{{"key", "LEVEL"}, {"int", 4}}}); }},
      {"slower frames", [](json& f) { f["frameSeconds"][0][0] = 1.0 / 50.0; }},
      // Headless too, the buttons are laid out on the recorded screen and the finger's pixels land on it.
      {"another screen", [](json& f) { f["screen"] = {{"width", 800}, {"height", 600}}; }},
  };
  const json valid = readJson(file());
  const std::string recorded = stateOf(recording());
  for (const Case& c : cases) {
    json doctored = valid;
    c.doctor(doctored);
    writeText(scratch("doctored.json"), doctored.dump(2));
    const ScratchFolder data("replay-data");
    const ProcessResult played = replay(scratch("doctored.json"), data.path());
    EXPECT_EQ(played.exitStatus, 1) << c.what;
    EXPECT_NE(stateOf(played), recorded) << c.what;
    const std::string line = "seesaw: the replay " + scratch("doctored.json").string() + " ended in state " +
                             stateOf(played) + ", but its recording ended in state " + recorded + "\n";
    EXPECT_NE(played.standardError.find(line), std::string::npos) << c.what << ":\n" << played.standardError;
  }
}

// The developer aids are part of a recording: with them, K plays the Spiderman act, and a replay of a run
// recorded with them plays it again where K was pressed; a replay of a run recorded without them ignores K,
// as that run did.
TEST_F(RecordedMatch, AReplayPlaysTheDeveloperKeysOnlyIfItsRunHadTheAids) {
  const std::string recorded = stateOf(recording());
  for (const bool aids : {false, true}) {
    json doctored = readJson(file());
    ASSERT_EQ(doctored["debugKeys"], false);
    doctored["debugKeys"] = aids;
    doctored["keys"].push_back({{"frame", 300}, {"key", "K"}});  // in the match, before its end
    writeText(scratch("developer.json"), doctored.dump(2));
    const ScratchFolder data("replay-data");
    const ProcessResult played = replay(scratch("developer.json"), data.path());
    if (aids) {
      EXPECT_EQ(played.exitStatus, 1) << "K did nothing with the aids on:\n" << played.standardError;
      EXPECT_NE(stateOf(played), recorded);
    } else {
      EXPECT_EQ(played.exitStatus, 0) << "K acted without the aids:\n" << played.standardError;
      EXPECT_EQ(stateOf(played), recorded);
    }
  }
}

TEST_F(RecordedMatch, AReplayThatCannotBePlayedIsRefusedInOneLineBeforeTheGameStarts) {
  std::ifstream in(file());
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  json otherVersion = readJson(file());
  otherVersion["format"] = 2;
  struct Case {
    const char* what;
    std::function<void(const std::filesystem::path&)> make;
    const char* complaint;
  };
  // Each case makes its own file at the path it is given. The garbage text passes its length of 16
  // because it contains zero bytes, at which a plain C string would end.
  const Case cases[] = {
      {"cut short", [&](const auto& f) { writeText(f, text.substr(0, text.size() / 2)); },
       "is damaged: not JSON (it goes wrong at byte"},
      {"from another version", [&](const auto& f) { writeText(f, otherVersion.dump(2)); },
       "was recorded by another version of the game (replay format 2; this game plays format 1)"},
      {"garbage", [](const auto& f) { writeText(f, std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)); },
       "is damaged: not JSON"},
      {"empty", [](const auto& f) { writeText(f, ""); }, "is damaged: not JSON"},
      {"another program's JSON", [](const auto& f) { writeText(f, R"({"frames": 10})"); },
       "is not a Seesaw Duel replay"},
      {"missing", [](const auto& f) { std::filesystem::remove(f); }, "does not exist"},
      {"a folder", [](const auto& f) { std::filesystem::create_directory(f); }, "is not a file"},
  };
  for (const Case& c : cases) {
    const std::filesystem::path bad = scratch("bad.json");
    // The case before may have left a file here, and a folder from an earlier run of the loop
    // would block writing; remove_all clears either and accepts that nothing is there.
    std::filesystem::remove_all(bad);
    c.make(bad);
    const ScratchFolder data("replay-data");
    const ProcessResult played = replay(bad, data.path());
    EXPECT_EQ(played.exitStatus, 2) << c.what;
    // rfind with position 0 matches only at the very start, so the complaint must be the first
    // thing printed.
    EXPECT_EQ(played.standardError.rfind("seesaw: the replay " + bad.string() + " " + c.complaint, 0), 0u)
        << c.what << ":\n" << played.standardError;
    EXPECT_EQ(lineCount(played.standardError), 1) << c.what << ":\n" << played.standardError;
    // No output means not even a state line, so the game did not run.
    EXPECT_TRUE(played.standardOutput.empty()) << c.what << ": " << played.standardOutput;
  }
}

// A store written by an older game or by hand holds what the game itself would not keep; a press may be
// scripted past the end of the run. What is recorded from it must replay to the same state.
TEST(RecordAndReplay, WhatIsRecordedFromAnOddStoreOrScriptReplaysAlike) {
  struct Case {
    const char* what;
    std::function<void(engine::SettingsStore&)> store;
    std::vector<std::string> flags;
  };
  const Case cases[] = {
      {"a name of 5000 bytes", [](engine::SettingsStore& s) { s.setString("NAME", std::string(5000, 'n')); }, {}},
      {"1200 keys",
       [](engine::SettingsStore& s) {
         for (int i = 0; i < 1200; ++i) s.setInt("OLD KEY " + std::to_string(i), i);
       },
       {}},
      {"a key of 300 bytes", [](engine::SettingsStore& s) { s.setInt(std::string(300, 'k'), 1); }, {}},
      {"an empty key", [](engine::SettingsStore& s) { s.setInt("", 3); }, {}},
      {"a press after the last frame", [](engine::SettingsStore&) {}, {"--press", "Play Button@500"}},
      // Play pressed in the last frame starts the match there: the press is part of the run.
      {"a press in the last frame", [](engine::SettingsStore&) {}, {"--press", "Play Button@100"}},
  };
  for (const Case& c : cases) {
    const ScratchFolder data("record-data");
    c.store(*engine::openSqliteSettings(data.path()));
    const auto file = data.path() / "run.json";
    std::vector<std::string> flags = {"--headless", "--frames",  "100",      "--seed",     "3",
                                      "--data-dir", data.path(), "--record", file.string()};
    flags.insert(flags.end(), c.flags.begin(), c.flags.end());
    const ProcessResult recorded = runSeesaw(flags);
    ASSERT_EQ(recorded.exitStatus, 0) << c.what << ":\n" << recorded.standardError;
    const ScratchFolder elsewhere("replay-data");
    const ProcessResult played =
        runSeesaw({"--headless", "--replay", file.string(), "--data-dir", elsewhere.path().string()});
    EXPECT_EQ(played.exitStatus, 0) << c.what << ":\n" << played.standardError;
    EXPECT_EQ(stateOf(played), stateOf(recorded)) << c.what;
  }
}

// What no replay file can carry is said in one line before the run starts, and nothing is written.
TEST(RecordAndReplay, WhatAReplayCannotCarryIsRefusedBeforeTheRunStarts) {
  struct Case {
    const char* what;
    std::function<void(engine::SettingsStore&)> store;
    std::vector<std::string> flags;
    const char* complaint;
  };
  const Case cases[] = {
      {"a name that is not UTF-8",
       [](engine::SettingsStore& s) { s.setString("NAME", "Zo\xEB"); },
       {},
       "store entry 1 (\"NAME\") is not UTF-8 text"},
      {"a run longer than a replay holds",
       [](engine::SettingsStore&) {},
       {"--frames", "1000001"},
       "a replay holds at most 1000000 frames, and the run is to last 1000001"},
      {"a press of a name longer than any button's",
       [](engine::SettingsStore&) {},
       {"--press", std::string(300, 'B') + "@5"},
       "button press 1: \"button\" must be a text of 1 to 256 bytes"},
  };
  for (const Case& c : cases) {
    const ScratchFolder data("record-data");
    c.store(*engine::openSqliteSettings(data.path()));
    const auto file = data.path() / "run.json";
    std::vector<std::string> flags = {"--headless", "--seed",   "3",          "--data-dir",
                                      data.path(),  "--record", file.string()};
    flags.insert(flags.end(), c.flags.begin(), c.flags.end());
    const ProcessResult recorded = runSeesaw(flags);
    EXPECT_EQ(recorded.exitStatus, 2) << c.what;
    EXPECT_EQ(recorded.standardError.rfind("seesaw: the replay " + file.string() + " cannot be recorded: ", 0), 0u)
        << c.what << ":\n"
        << recorded.standardError;
    EXPECT_NE(recorded.standardError.find(c.complaint), std::string::npos) << c.what << ":\n" << recorded.standardError;
    EXPECT_EQ(lineCount(recorded.standardError), 1) << c.what << ":\n" << recorded.standardError;
    EXPECT_TRUE(recorded.standardOutput.empty()) << c.what << ": no frame was to run, but: " << recorded.standardOutput;
    EXPECT_FALSE(std::filesystem::exists(file)) << c.what;
  }
}

}  // namespace
