// The level configuration: reading level files, the tutorial flags of earlier levels, the style bands,
// and the gate that holds the match back until an opponent is named.
#include "levels/game_config.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <climits>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>
#include <vector>

#include "engine/curl/curl_web_client.h"
#include "engine/files.h"
#include "levels/level_rules.h"
#include "levels/level_sequence.h"
#include "support/local_http_server.h"
#include "support/test_world.h"
#include "vocabulary/settings_keys.h"

namespace {

using game_flow::GameConfig;

// The configuration's corner of the scene: the gate and the three objects it shows and hides.
void configScene(engine::World& world) {
  engine::GameObject& loadingPanel = world.createObject("Loading Panel");
  engine::GameObject& director = world.createObject("Game Manager");
  // findByName passes over inactive objects, so while the director is off a lookup of "Game
  // Manager" gives null. The tests read the state of the gate from that.
  director.setActive(false);
  engine::GameObject& tutorial = world.createObject("Tutorial Manager");
  auto& config = world.createObject("Game Config").addComponent<GameConfig>();
  // The references are set only after addComponent has returned, so whatever the component does
  // while it is being added has to manage without them.
  config.gameManagerObject = director;
  config.loadingPanel = loadingPanel;
  config.tutorialManagerObject = tutorial;
}

// Gives each test an assets folder of its own and one world to run. A test writes its level files
// first and loads the scene afterwards, because the configuration picks up the stored level and
// the file while the scene starts. Tests that need several scenes build local worlds in a loop;
// those still share the folder, the stored keys and the log lines, so they reset these by hand.
class GameConfigTest : public testing_support::WorldTest {
 protected:
  GameConfigTest() {
    // The test's name is part of the folder's name, so two tests of this fixture do not write into
    // each other's level files.
    assets = std::filesystem::temp_directory_path() /
             ("seesaw-config-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Creates the assets folder and its subfolder in one call. An ofstream makes no folders, so
    // writeLevel depends on this having run.
    std::filesystem::create_directories(assets / "levels");
    engine::setAssetsPath(assets.string());
  }
  // Takes everything the test left behind with it. A symbolic link is removed as a link, so the
  // device that one test links to is not touched.
  ~GameConfigTest() override { std::filesystem::remove_all(assets); }

  void writeLevel(int level, const std::string& json) {
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the scene can read it. Writing the same level again replaces the earlier contents.
    std::ofstream(assets / "levels" / ("Level" + std::to_string(level) + ".json")) << json;
  }

  // Builds the configuration's scene at the given level and runs one frame.
  GameConfig& startAt(int level) {
    // Stored before the scene loads: the level decides the style indices and tutorial steps
    // already during loadScene, so a later write would miss them.
    keys::write(keys::LEVEL, level);
    world.setSceneBuilder(configScene);
    world.loadScene();
    // A level file on disk is read and the gate opened within this single frame; callers check the
    // result straight after it.
    runFrames(1);
    return *GameConfig::instance;
  }

  // Both halves must hold: the director is switched on and the loading panel is gone. This looks
  // only at the fixture's own world, so tests with a local world ask that world directly.
  bool gateOpen() const {
    auto* director = world.findByName("Game Manager");
    return director != nullptr && world.findByName("Loading Panel") == nullptr;
  }

  std::filesystem::path assets;
};

TEST_F(GameConfigTest, ALevelFileFillsTheConfigurationAndOpensTheGate) {
  writeLevel(3, R"({"aiName": "  Tumble Tom ", "playerRing": 1, "aiFun": 1, "aiFirstFunType": 10,
      "aiSecondFunType": 6, "aiThirdFunType": 1, "aiFailPossibility": 25, "aiFunPossibility": 60,
      "aiRingSuccessPossibility": 80, "aiFlySawSuccessPossibility": 70, "aiMinScore": 120, "aiMaxScore": 180})");
  GameConfig& config = startAt(3);

  EXPECT_EQ(config.played.aiName, "Tumble Tom");
  // The level comes from the stored key, not from the file, which has no member for it.
  EXPECT_EQ(config.level, 3);
  EXPECT_EQ(config.played.playerRing, 1);
  EXPECT_EQ(config.played.aiFun, 1);
  EXPECT_EQ(config.played.aiFirstFunType, 10);
  EXPECT_EQ(config.played.aiThirdFunType, 1);
  // The file holds percentages and the odds are fractions of one: 25 in the file becomes 0.25
  // here.
  EXPECT_FLOAT_EQ(config.aiFailOdds(), 0.25f);
  EXPECT_FLOAT_EQ(config.aiFunOdds(), 0.60f);
  EXPECT_FLOAT_EQ(config.aiRingSuccessOdds(), 0.80f);
  EXPECT_FLOAT_EQ(config.aiFlySawSuccessOdds(), 0.70f);
  EXPECT_EQ(config.played.aiMinScore, 120);
  EXPECT_EQ(config.played.aiMaxScore, 180);
  EXPECT_TRUE(gateOpen());
  EXPECT_FALSE(config.gameObject().activeSelf()) << "the configuration hides itself once the gate opens";
  EXPECT_TRUE(logged("the opponent is Tumble Tom"));
}

// A member of the wrong type or out of its range is named, with the file, in a line of its own, and the
// level is played with the level rules' value for it (a booster member: none).
TEST_F(GameConfigTest, BadMembersAreNamedWithTheFileAndPlayedAsTheLevelRulesSay) {
  // Each value fails in its own way: 2.5 is not whole, 1e12 is whole but beyond an int, and 1e39
  // fits a double but not a float, whose largest value is about 3.4e38. Only aiName and
  // aiFunPossibility are good.
  writeLevel(1, R"({"aiName": "Pip", "playerRing": true, "playerFun": "1", "aiMinScore": 2.5,
      "aiMaxScore": 1e12, "aiFailPossibility": "40", "aiFunPossibility": 30, "unknownMember": 5,
      "aiRingSuccessPossibility": 1e39})");
  GameConfig& config = startAt(1);

  EXPECT_EQ(config.played.aiName, "Pip");
  EXPECT_EQ(config.played.playerRing, 0);
  EXPECT_EQ(config.played.playerFun, 0);
  // The rules are asked with no booster on either side because both bad player flags are played as
  // none and the file sets no AI booster.
  EXPECT_EQ(config.played.aiMaxScore, levels::aiMaxScore(1, levels::Booster::None, levels::Booster::None));
  EXPECT_EQ(config.played.aiMinScore, levels::aiMinScore(1, levels::Booster::None, levels::Booster::None));
  EXPECT_FLOAT_EQ(config.aiFailOdds(), levels::aiFailPossibility(1) / 100.0f);
  EXPECT_FLOAT_EQ(config.aiRingSuccessOdds(), levels::aiRingSuccessPossibility(1) / 100.0f)
      << "a number beyond a float is no number for the game";
  EXPECT_FLOAT_EQ(config.aiFunOdds(), 0.30f) << "a bad member spoils nothing else";
  EXPECT_EQ(config.played.aiFlySaw, 0);
  EXPECT_TRUE(gateOpen());
  // Values are searched for as the complaint prints them, not as the file spells them: 1e12 comes
  // back as 1000000000000.0 and 1e39 as 1e+39.
  for (const char* member : {"\"playerRing\" is true", "\"playerFun\" is \"1\"", "\"aiMinScore\" is 2.5",
                             "\"aiMaxScore\" is 1000000000000.0", "\"aiFailPossibility\" is \"40\"",
                             "unknown member \"unknownMember\"", "\"aiRingSuccessPossibility\" is 1e+39"}) {
    int lines = 0;
    for (const std::string& line : logLines) {
      // Counts a line only when it holds both the file's name and the complaint, so a complaint
      // spread over two lines counts 0 and a repeated one counts 2. Both fail the check for
      // exactly 1.
      lines += line.find("Level1.json: ") != std::string::npos && line.find(member) != std::string::npos;
    }
    EXPECT_EQ(lines, 1) << member;
  }
}

TEST_F(GameConfigTest, ALevelThatCannotBeLoadedKeepsTheLoadingPanelUpAndSaysWhy) {
  struct Case {
    const char* contents;  // nullptr: no file at all
    const char* reason;
  };
  // 1e400 is too large even for a double, so the parser rejects the whole text, unlike 1e39 in the
  // test above, which spoils only its own member. A blank name and a name that is a number both
  // count as no opponent.
  for (const Case& c :
       {Case{nullptr, "missing"}, Case{"{\"aiName\": \"Pip\"", "not a JSON object"},
        Case{"[1, 2]", "not a JSON object"}, Case{R"({"aiName": "Pip", "aiMaxScore": 1e400})", "not a JSON object"},
        Case{R"({"aiName": "   "})", "names no opponent"}, Case{R"({"aiName": 7})", "names no opponent"}}) {
    engine::World local;
    logLines.clear();
    // The folder outlives each local world, so the file is cleared before every case; the case
    // without contents needs it to be absent. Removing a file that is not there is no error.
    std::filesystem::remove(assets / "levels" / "Level9.json");
    if (c.contents) writeLevel(9, c.contents);
    keys::write(keys::LEVEL, 9);
    local.setSceneBuilder(configScene);
    local.loadScene();
    // Two seconds of game time at 60 frames a second. The panel must still be up after that, and
    // the count of one log line below shows that the reason is not repeated every frame.
    for (int i = 0; i < 120; ++i) local.runFrame(1.0f / 60.0f);

    EXPECT_NE(local.findByName("Loading Panel"), nullptr) << c.reason;
    EXPECT_EQ(local.findByName("Game Manager"), nullptr) << c.reason;
    EXPECT_TRUE(GameConfig::instance->played.aiName.empty());
    EXPECT_EQ(timesLogged("Level9.json"), 1) << "one line names the file, for " << c.reason;
    EXPECT_TRUE(logged(c.reason)) << c.reason;
  }
}

// Neither waits on what it reads: the level is refused in the scene's first frame, and the game goes on.
TEST_F(GameConfigTest, ALevelFileThatIsAPipeOrAnEndlessDeviceIsRefusedAtOnce) {
  // Opening a pipe for reading normally blocks until somebody opens it for writing, and nobody
  // does here. A loader that simply opened the file would hang the test instead of failing it.
  ASSERT_EQ(::mkfifo((assets / "levels" / "Level7.json").c_str(), 0600), 0);
  // The link leads to a device that delivers zeros without end, so reading to the end of the file
  // would not finish. The check has to look at what the link points to, not at the link.
  std::filesystem::create_symlink("/dev/zero", assets / "levels" / "Level8.json");
  for (int level : {7, 8}) {
    engine::World local;
    logLines.clear();
    keys::write(keys::LEVEL, level);
    local.setSceneBuilder(configScene);
    local.loadScene();
    local.runFrame(1.0f / 60.0f);
    EXPECT_NE(local.findByName("Loading Panel"), nullptr) << "level " << level;
    EXPECT_TRUE(logged("Level" + std::to_string(level) + ".json")) << "level " << level;
    EXPECT_TRUE(logged("not a regular file")) << "level " << level;
  }
}

TEST_F(GameConfigTest, TheGateStaysShutWhileTheJsonFlagReadsZero) {
  writeLevel(1, R"({"aiName": "Pip"})");
  keys::write(keys::JSON, 0);
  startAt(1);
  runFrames(30);
  EXPECT_FALSE(gateOpen());
  keys::write(keys::JSON, 1);
  // One frame is enough because the waiting gate looks at the flag again as frames pass, rather
  // than once at the start.
  runFrames(1);
  EXPECT_TRUE(gateOpen());
}

TEST_F(GameConfigTest, EarlierLevelsTutorialStepsAreMarkedDone) {
  struct Case {
    int level;
    std::array<int, 5> before;
    std::array<int, 5> after;
    bool tutorialShown;
  };
  // In the same order as the before and after arrays of a case, which are matched to these keys by
  // index.
  const std::array<keys::IntKey, 5> steps{keys::TUTORIAL_1, keys::TUTORIAL_2, keys::TUTORIAL_3, keys::TUTORIAL_4,
                                          keys::TUTORIAL_5};
  // Level 2 marks steps 1 and 2, while levels 3 and 4 mark only the step of their own number and
  // leave the earlier ones as they were. From level 5 on all five are marked and the tutorial
  // object is hidden. A step that is already done stays done.
  for (const Case& c : {
           Case{1, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, true},
           Case{2, {0, 0, 0, 0, 0}, {1, 1, 0, 0, 0}, true},
           Case{3, {0, 0, 0, 0, 0}, {0, 0, 1, 0, 0}, true},
           Case{3, {1, 0, 0, 0, 0}, {1, 0, 1, 0, 0}, true},
           Case{4, {0, 0, 0, 0, 0}, {0, 0, 0, 1, 0}, true},
           Case{5, {0, 0, 0, 0, 0}, {1, 1, 1, 1, 1}, false},
           Case{230, {0, 1, 0, 1, 0}, {1, 1, 1, 1, 1}, false},
       }) {
    engine::World local;
    // All five keys are written for every case, since they outlast the local world and would
    // otherwise carry the previous case's result.
    for (size_t i = 0; i < steps.size(); ++i) keys::write(steps[i], c.before[i]);
    writeLevel(c.level, R"({"aiName": "Pip"})");
    keys::write(keys::LEVEL, c.level);
    local.setSceneBuilder(configScene);
    local.loadScene();
    // Checked without running a frame: the steps must already be marked when loadScene returns.
    for (size_t i = 0; i < steps.size(); ++i) {
      EXPECT_EQ(keys::read(steps[i]), c.after[i]) << "level " << c.level << ", step " << i + 1;
    }
    EXPECT_EQ(local.findByName("Tutorial Manager") != nullptr, c.tutorialShown) << "level " << c.level;
  }
}

TEST_F(GameConfigTest, TheStyleIndicesFollowTheLevelBands) {
  struct Case {
    int level;
    int ground;
    int colour;
  };
  // The colours listed follow 16 - (level - 1) / 5 in whole numbers, held at 0: level 26 gives 16
  // - 5 = 11, and level 81 gives 0. The pairs 5 and 6, 15 and 16, 25 and 26, and 80 and 81 stand
  // on either side of a band's edge.
  for (const Case& c : {Case{1, 0, 16}, Case{5, 0, 16}, Case{6, 0, 15}, Case{15, 0, 14}, Case{16, 1, 13},
                        Case{25, 1, 12}, Case{26, 2, 11}, Case{36, 3, 9}, Case{51, 4, 6}, Case{66, 5, 3},
                        Case{76, 6, 1}, Case{80, 6, 1}, Case{81, 6, 0}, Case{500, 6, 0}}) {
    engine::World local;
    // No level file is written here; the indices depend on the stored level alone and are set even
    // when nothing can be loaded.
    keys::write(keys::LEVEL, c.level);
    local.setSceneBuilder(configScene);
    local.loadScene();
    const GameConfig& config = *GameConfig::instance;
    EXPECT_EQ(config.groundMaterialIndex, c.ground) << "level " << c.level;
    for (int index : {config.lightColorIndex, config.fogColorIndex, config.mountainFrontColorIndex,
                      config.mountainBackColorIndex, config.gradiantColorIndex}) {
      EXPECT_EQ(index, c.colour) << "level " << c.level;
    }
  }
}

// An edited store's level below 1 or beyond the highest is played as the nearest level there is, with its
// file, its band and its opponent, instead of waiting for ever on a file that cannot exist.
TEST_F(GameConfigTest, AStoredLevelOutsideTheGamesRangePlaysTheNearestLevel) {
  writeLevel(1, R"({"aiName": "Pip"})");
  // Past the shipped files the game makes the level itself.
  const std::string highestOpponent = levels::generatedLevel(keys::kHighestLevel).aiName;
  struct Case {
    int stored;
    int played;
    std::string opponent;
    int colour;
  };
  // The two extremes catch arithmetic done before the level is brought into range: INT_MIN - 1,
  // for example, overflows.
  for (const Case& c : {Case{0, 1, "Pip", 16}, Case{-3, 1, "Pip", 16}, Case{INT_MIN, 1, "Pip", 16},
                        Case{INT_MAX, keys::kHighestLevel, highestOpponent, 0}}) {
    engine::World local;
    keys::write(keys::LEVEL, c.stored);
    local.setSceneBuilder(configScene);
    local.loadScene();
    local.runFrame(1.0f / 60.0f);
    const GameConfig& config = *GameConfig::instance;
    EXPECT_EQ(config.level, c.played) << "stored " << c.stored;
    EXPECT_EQ(config.loadError, "") << "stored " << c.stored;
    EXPECT_EQ(config.played.aiName, c.opponent) << "stored " << c.stored;
    EXPECT_EQ(config.fogColorIndex, c.colour) << "stored " << c.stored;
  }
}

TEST_F(GameConfigTest, ANewerConfigurationReplacesTheOlderOne) {
  writeLevel(1, R"({"aiName": "Pip"})");
  GameConfig& first = startAt(1);
  // The older object is destroyed during the next frame, which leaves the plain reference
  // dangling. The handle can still be asked afterwards and then reads as false.
  engine::Handle<GameConfig> older = first;
  GameConfig& newer = world.createObject("Second Config").addComponent<GameConfig>();
  // The newer configuration takes over as soon as it is added, before any frame runs.
  EXPECT_EQ(GameConfig::instance.get(), &newer);
  runFrames(1);
  EXPECT_FALSE(older);
}

TEST_F(GameConfigTest, AnAssetFolderGivenAsAUrlIsFetched) {
  test_support::LocalHttpServer server;
  server.serve("/assets/levels/Level4.json", 200, R"({"aiName": "Kite", "playerFlySaw": 1})");
  engine::installWebClient(engine::makeCurlWebClient());
  engine::setAssetsPath(server.url("/assets"));
  keys::write(keys::LEVEL, 4);
  world.setSceneBuilder(configScene);
  world.loadScene();
  // The reply arrives in real time on another thread, so frames alone would spin past it. With 5
  // ms of sleep each, 600 rounds allow at least three seconds, and the loop ends as soon as the
  // gate opens.
  for (int i = 0; i < 600 && !gateOpen(); ++i) {
    runFrames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_TRUE(gateOpen());
  EXPECT_EQ(GameConfig::instance->played.aiName, "Kite");
  EXPECT_EQ(GameConfig::instance->played.playerFlySaw, 1);

  // A failed request counts as a missing file.
  engine::World second;
  // Emptied so that the loop below can stop at the first line the second world logs; the gate
  // stays shut after a failure and gives no signal to wait for.
  logLines.clear();
  keys::write(keys::LEVEL, 5);
  second.setSceneBuilder(configScene);
  second.loadScene();
  for (int i = 0; i < 600 && logLines.empty(); ++i) {
    second.runFrame(1.0f / 60.0f);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_TRUE(logged("Level5.json"));
  EXPECT_TRUE(logged("HTTP 404"));
  EXPECT_NE(second.findByName("Loading Panel"), nullptr);
  // The web client is installed for the whole program, so it is taken out again before the next
  // test.
  engine::installWebClient(nullptr);
}

// A web client whose requests complete only when the test completes them, on the test's own thread.
class HeldWebClient final : public engine::WebClient {
 public:
  // Keeps a reference to the test's vector, not a copy, so the vector has to outlive the client.
  explicit HeldWebClient(std::vector<std::shared_ptr<engine::WebRequest>>& handedOut) : handedOut_(handedOut) {}
  std::shared_ptr<engine::WebRequest> get(const std::string&) override {
    // The vector keeps one share and the caller gets another. The address is ignored, so nothing
    // goes over the network.
    return handedOut_.emplace_back(std::make_shared<engine::WebRequest>());
  }

 private:
  std::vector<std::shared_ptr<engine::WebRequest>>& handedOut_;
};

// The download thread keeps its own share of a request until it has completed it; the loader must keep and
// release exactly one share of its own, or the request is freed under the thread that completes it.
TEST_F(GameConfigTest, TheLoaderHoldsItsWebRequestUntilItIsDoneAndThenLetsGoOnce) {
  std::vector<std::shared_ptr<engine::WebRequest>> handedOut;
  engine::installWebClient(std::make_unique<HeldWebClient>(handedOut));
  engine::setAssetsPath("http://127.0.0.1:9/assets");
  keys::write(keys::LEVEL, 6);
  world.setSceneBuilder(configScene);
  world.loadScene();
  runFrames(3);
  // Exactly one request after three frames: the loader waits on the one it has and does not ask
  // again each frame.
  ASSERT_EQ(handedOut.size(), 1u);
  const std::shared_ptr<engine::WebRequest> request = handedOut.front();
  EXPECT_FALSE(gateOpen());
  EXPECT_EQ(request.use_count(), 3) << "the client's share, the test's and the waiting loader's";

  request->complete(R"({"aiName": "Kite"})", "");
  runFrames(2);
  EXPECT_TRUE(gateOpen());
  EXPECT_EQ(GameConfig::instance->played.aiName, "Kite");
  // Drops the client's share. Of the three counted before, only the test's own may remain; a count
  // of 2 would mean the loader still holds the request.
  handedOut.clear();
  EXPECT_EQ(request.use_count(), 1) << "the finished loader let go of its share, once";
  engine::installWebClient(nullptr);
}

TEST_F(GameConfigTest, AFileUrlIsReadLikeAFolder) {
  writeLevel(2, R"({"aiName": "Moss"})");
  engine::installWebClient(engine::makeCurlWebClient());
  engine::setAssetsPath("file://" + assets.string());
  keys::write(keys::LEVEL, 2);
  world.setSceneBuilder(configScene);
  world.loadScene();
  // Waits as for a web address, since the file may arrive some frames later. If the gate never
  // opens, the loop runs out and the name check below fails.
  for (int i = 0; i < 600 && !gateOpen(); ++i) {
    runFrames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_EQ(GameConfig::instance->played.aiName, "Moss");
  engine::installWebClient(nullptr);
}

}  // namespace
