// The match runner on the game's own scene, with a stand-in fault added to it: a match that freezes is
// reported stuck with what stood still and its replay, the run goes on to its other matches and then fails;
// a reload before the result goes on in the same match; the line says the result the director decided, at
// the top level too.
#include "app/match_runner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/replay_file.h"
#include "engine/behaviour.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/null/memory_settings_store.h"
#include "engine/settings_store.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/world.h"
#include "game_flow/game_manager.h"
#include "jumpers/ai_manager.h"
#include "jumpers/player_manager.h"
#include "scene/jumpers/acrobat_character.h"
#include "scene/scene_builder.h"
#include "support/run_seesaw.h"
#include "support/summary_line.h"
#include "vocabulary/settings_keys.h"

namespace {

// Two seconds into its match, does what it is made for, every frame: a stand-in for a fault of the game, or
// a hand that steers the match to a result through the director's own ways of ending it.
constexpr double kSecondsOnTheMenu = 5.0;

class Fault : public engine::Behaviour {
 public:
  using Behaviour::Behaviour;
  enum class Kind { Freeze, ReloadOnce, WinOnTime, LoseOnTime, AiCrashes, PlayerCrashes, LeftPaused, ScoresByThirds };
  Kind kind = Kind::Freeze;
  bool* done = nullptr;  // a reload is made once in the whole run
  // For ScoresByThirds: the match's start and the first frame seen after its result, in game seconds.
  struct Seen {
    double start = 0.0;
    double end = 0.0;
    int framesAfterResult = 0;  // frames the match went on with its result decided
  };
  Seen* seen = nullptr;

  // A player who stays 5 s on the start menu before pressing Play: the button cannot be pressed before.
  static void holdPlay(engine::World& world) {
    int found = 0;
    for (engine::Canvas* canvas : engine::Canvas::all(world)) {
      for (engine::Button* button : canvas->gameObject().getComponentsInChildren<engine::Button>(true)) {
        if (button->gameObject().name != "Play Button") continue;
        button->interactable = world.time.time >= kSecondsOnTheMenu;
        ++found;
      }
    }
    ASSERT_EQ(found, 1);
  }

  void Update() override {
    auto* director = game_flow::GameManager::instance.get();
    engine::World& world = gameObject().world();
    if (director == nullptr) return;
    if (director->isGameEnd && seen != nullptr) {
      if (seen->framesAfterResult++ == 0) {
        seen->start = director->startTime;
        seen->end = world.time.time;
      }
    }
    if (kind == Kind::ScoresByThirds && !director->isStarted && !director->isGameEnd) holdPlay(world);
    if (!director->isStarted || world.time.time - director->startTime < 2.0) return;
    if (director->isGameEnd) return;
    jumpers::PlayerManager& player = *director->playerManager;
    jumpers::AIManager& ai = *director->aiManager;
    switch (kind) {
      case Kind::Freeze:
        world.time.timeScale = 0.0f;
        break;
      case Kind::ReloadOnce:
        if (!*done) {
          *done = true;
          world.reloadScene();
        }
        break;
      case Kind::WinOnTime:
      case Kind::LoseOnTime:
        // The clock runs out with one side clearly ahead; the director decides once both have landed.
        player.playerHiddenScore = ai.aiHiddenScore + (kind == Kind::WinOnTime ? 100 : -100);
        director->currentTime = std::min(director->currentTime, 0.0f);
        break;
      case Kind::AiCrashes:
      case Kind::PlayerCrashes:
        (kind == Kind::AiCrashes ? ai.isFailed : player.isFailed) = true;
        director->GameFailed();
        break;
      case Kind::ScoresByThirds: {
        // The AI's deciding score steps up once in each third of the 36 s match (at 15 s and at 26 s), its
        // shown score lags far behind, and the clock runs out at 30 s with the player ahead.
        const double t = world.time.time - director->startTime;
        ai.aiHiddenScore = t < 15.0 ? 100 : t < 26.0 ? 170 : 250;
        ai.aiScore = 40;
        player.playerHiddenScore = 400;
        if (t >= 30.0) director->currentTime = std::min(director->currentTime, 0.0f);
        break;
      }
      case Kind::LeftPaused:
        // A player who paused and walked away: the pause panel waits, which is no stuck game, for ever.
        if (!director->pauseMenuPanel->activeSelf()) director->PauseMatch();
        break;
    }
  }
};

class MatchRunnerTest : public testing::Test {
 protected:
  MatchRunnerTest() {
    engine::installSettings(std::make_unique<engine::MemorySettingsStore>());
    engine::settings().setString(keys::NAME, "Ada");
    engine::setAssetsPath(SEESAW_SOURCE_ASSETS);
    engine::Log::setConsole([this](std::string_view line) { log.emplace_back(line); });
    options.headless = true;
    options.autoplay = "careful";
    options.seed = 4;
  }
  ~MatchRunnerTest() override { engine::Log::setConsole(nullptr); }

  // The game's scene, with the fault in the scenes that `faulty` picks by their count from 1.
  engine::SceneBuilder sceneWith(Fault::Kind kind, std::function<bool(int)> faulty) {
    static const auto character = scene::loadCharacterController(SEESAW_SOURCE_ASSETS);
    EXPECT_TRUE(character.value) << character.error;
    return [this, kind, faulty](engine::World& world) {
      scene::buildScene(world, character.value);
      if (!faulty(++built)) return;
      auto& fault = world.createObject("Fault").addComponent<Fault>();
      fault.kind = kind;
      fault.done = &reloaded;
      fault.seen = &seen;
      if (kind == Fault::Kind::ScoresByThirds) fault.holdPlay(world);
    };
  }

  // Runs the matches; their printed lines.
  std::vector<std::string> run(const engine::SceneBuilder& scene) {
    std::FILE* out = std::tmpfile();
    status = app::runMatches(options, scene, out);
    std::rewind(out);
    std::vector<std::string> lines;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, out) != nullptr) {
      std::string line = buffer;
      if (!line.empty() && line.back() == '\n') line.pop_back();
      lines.push_back(line);
    }
    std::fclose(out);
    return lines;
  }

  int logged(const std::regex& pattern) const {
    int count = 0;
    for (const std::string& line : log) count += std::regex_match(line, pattern) ? 1 : 0;
    return count;
  }

  app::Options options;
  int status = -1;
  int built = 0;
  bool reloaded = false;
  Fault::Seen seen;
  std::vector<std::string> log;
};

TEST_F(MatchRunnerTest, AFrozenMatchIsReportedStuckAndTheRunPlaysOnThenFails) {
  const std::string folder = testing_support::makeTemporaryFolder();
  options.matches = 2;
  options.level = 3;
  keys::write(keys::LEVEL, 3);
  options.stuckReplays = folder;
  const std::string storeAtStart = std::to_string(engine::settings().entries().size());
  const auto lines = run(sceneWith(Fault::Kind::Freeze, [](int scene) { return scene == 1; }));

  EXPECT_EQ(status, 1) << "a stuck match fails the run";
  ASSERT_GE(lines.size(), 2u);
  const auto stuck = testing_support::readSummaryLine(lines[0]);
  ASSERT_TRUE(stuck.has_value()) << lines[0];
  EXPECT_EQ(stuck->match, 1);
  EXPECT_EQ(stuck->level, 3);
  EXPECT_EQ(stuck->result, "stuck");
  EXPECT_EQ(stuck->seconds, 2) << "the match froze 2 s after its start";
  std::string report;
  size_t next = 1;
  for (; next < lines.size() && lines[next].starts_with("  "); ++next) report += lines[next] + "\n";
  EXPECT_NE(report.find("nothing changed for 1800 frames"), std::string::npos) << report;
  EXPECT_NE(report.find("time scale 0"), std::string::npos) << report;
  EXPECT_NE(report.find("In Game Panel"), std::string::npos) << report;
  EXPECT_NE(report.find("player at"), std::string::npos) << report;
  ASSERT_LT(next, lines.size()) << "the second match was to be played all the same";
  const auto second = testing_support::readSummaryLine(lines[next]);
  ASSERT_TRUE(second.has_value()) << lines[next];
  EXPECT_EQ(second->match, 2);
  EXPECT_TRUE(second->level == 3 || second->level == 4) << lines[next];
  EXPECT_TRUE(testing_support::isPlayedToAResult(second->result)) << lines[next];

  // The replay starts where the match started, from the store as it was then, and ends at the verdict.
  const std::smatch found = [&] {
    std::smatch m;
    std::regex_search(report, m, std::regex(R"(replay: (\S+))"));
    return m;
  }();
  ASSERT_FALSE(found.empty()) << report;
  const std::filesystem::path file = found[1].str();
  EXPECT_EQ(file.parent_path(), std::filesystem::path(folder));
  EXPECT_EQ(file.filename(), "match-1-level-3-seed-4.replay.json");
  auto read = app::readReplayFile(file);
  ASSERT_TRUE(std::holds_alternative<app::Replay>(read)) << std::get<std::string>(read);
  const app::Replay& replay = std::get<app::Replay>(read);
  EXPECT_EQ(replay.seed, 4u);
  EXPECT_EQ(std::to_string(replay.store.size()), storeAtStart);
  std::smatch frame;
  ASSERT_TRUE(std::regex_search(report, frame, std::regex(R"(up to frame (\d+))")));
  EXPECT_EQ(replay.frames(), std::stoi(frame[1]));
  EXPECT_FALSE(replay.presses.empty()) << "the runner's own press on Play is part of the match";
  std::filesystem::remove_all(folder);
}

TEST_F(MatchRunnerTest, AReloadBeforeTheResultGoesOnInTheSameMatch) {
  // As a Pause, then Retry does: the match starts again in a new scene.
  options.matches = 1;
  keys::write(keys::LEVEL, 3);
  const auto lines = run(sceneWith(Fault::Kind::ReloadOnce, [](int) { return true; }));
  EXPECT_EQ(status, 0);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(reloaded);
  const auto line = testing_support::readSummaryLine(lines[0]);
  ASSERT_TRUE(line.has_value()) << lines[0];
  EXPECT_EQ(line->level, 3);
  EXPECT_TRUE(testing_support::isPlayedToAResult(line->result)) << lines[0];
  EXPECT_EQ(logged(std::regex(R"(Level: 3)")), 2) << "the match was started twice, once in each scene";
}

// The stored level cannot rise at the top level, so a won match there is told by what the director decided.
TEST_F(MatchRunnerTest, TheLineSaysTheResultTheDirectorDecidedAtEveryLevel) {
  struct Case {
    int level;
    Fault::Kind steer;
    const char* result;
  };
  const Case cases[] = {
      {5, Fault::Kind::WinOnTime, "won"},
      {5, Fault::Kind::AiCrashes, "won (the AI failed)"},
      {5, Fault::Kind::LoseOnTime, "lost"},
      {5, Fault::Kind::PlayerCrashes, "failed"},
      {keys::kHighestLevel, Fault::Kind::WinOnTime, "won"},
      {keys::kHighestLevel, Fault::Kind::AiCrashes, "won (the AI failed)"},
      {keys::kHighestLevel, Fault::Kind::LoseOnTime, "lost"},
      {keys::kHighestLevel, Fault::Kind::PlayerCrashes, "failed"},
  };
  options.matches = 1;
  for (const Case& c : cases) {
    keys::write(keys::LEVEL, c.level);
    const auto lines = run(sceneWith(c.steer, [](int) { return true; }));
    ASSERT_EQ(lines.size(), 1u);
    const std::string start = "match 1: level " + std::to_string(c.level) + ", " + c.result + ", ";
    EXPECT_TRUE(lines[0].starts_with(start)) << lines[0] << "\n  expected it to start with: " << start;
    EXPECT_EQ(status, 0) << lines[0];
  }
}

// A match still going after ten minutes of frames could not be played to a result: the run goes on to its
// other matches and then fails, as for a stuck one.
TEST_F(MatchRunnerTest, AMatchWithNoResultAfterTenMinutesIsUnfinishedAndTheRunFails) {
  options.matches = 2;
  keys::write(keys::LEVEL, 6);
  const auto lines = run(sceneWith(Fault::Kind::LeftPaused, [](int scene) { return scene == 1; }));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_TRUE(lines[0].starts_with("match 1: level 6, unfinished, ")) << lines[0];
  const auto second = testing_support::readSummaryLine(lines[1]);
  ASSERT_TRUE(second.has_value()) << lines[1];
  EXPECT_EQ(second->level, 6);
  EXPECT_TRUE(testing_support::isPlayedToAResult(second->result)) << lines[1];
  EXPECT_EQ(status, 1);
}

// The line's numbers are the ones scripts/balance weighs: the deciding scores, not the shown ones; the time
// from the match's start, not from the menus before it; the AI's points since two thirds of the 36 s; and the
// match ends 2 s after its result.
TEST_F(MatchRunnerTest, TheLineTellsTheDecidingScoresTheMatchsOwnTimeAndTheAIsLastThird) {
  options.matches = 1;
  options.seed = 1;  // a seed whose AI does not fail before the clock runs out
  keys::write(keys::LEVEL, 5);
  const auto lines = run(sceneWith(Fault::Kind::ScoresByThirds, [](int) { return true; }));
  ASSERT_EQ(lines.size(), 1u);
  const auto line = testing_support::readSummaryLine(lines[0]);
  ASSERT_TRUE(line.has_value()) << lines[0];
  EXPECT_EQ(line->result, "won") << lines[0];
  EXPECT_EQ(line->playerScore, 400) << lines[0];
  EXPECT_EQ(line->aiScore, 250) << lines[0] << "\n  the deciding score, not the shown 40";
  EXPECT_EQ(line->aiLastThird, 250 - 170) << lines[0] << "\n  from 24 s, two thirds of the 36 s, to the end";
  // The runner reads the time in the frame the result came, the fault a frame later at most.
  ASSERT_GE(seen.start, kSecondsOnTheMenu) << "the match starts once Play is pressed";
  const double lasted = seen.end - seen.start;
  EXPECT_GE(lasted, 30.0);
  EXPECT_TRUE(line->seconds == static_cast<int>(lasted) || line->seconds == static_cast<int>(lasted - 1.0 / 60.0))
      << lines[0] << "\n  the match lasted " << lasted << " s from its start at " << seen.start << " s";
  // The result stays up 2 s, as a player sees it, and the next match comes.
  EXPECT_GE(seen.framesAfterResult, 119);
  EXPECT_LE(seen.framesAfterResult, 121);
}

// Each match of a run draws its own random numbers, from the run's seed counted on by the match: the second
// match of --seed 4 is played, and its replay written, on seed 5.
TEST_F(MatchRunnerTest, EachMatchOfARunPlaysOnItsOwnSeed) {
  const std::string folder = testing_support::makeTemporaryFolder();
  options.matches = 2;
  keys::write(keys::LEVEL, 3);
  options.stuckReplays = folder;
  const auto lines = run(sceneWith(Fault::Kind::Freeze, [](int) { return true; }));
  EXPECT_EQ(status, 1);
  for (const auto& [match, seed] : {std::pair{1, 4u}, std::pair{2, 5u}}) {
    const std::filesystem::path file =
        std::filesystem::path(folder) /
        ("match-" + std::to_string(match) + "-level-3-seed-" + std::to_string(seed) + ".replay.json");
    auto read = app::readReplayFile(file);
    ASSERT_TRUE(std::holds_alternative<app::Replay>(read)) << file << ": " << std::get<std::string>(read);
    EXPECT_EQ(std::get<app::Replay>(read).seed, seed) << file;
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
