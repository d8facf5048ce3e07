// The seesaw command as a player or a script runs it: flags, exit statuses and the headless log.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>

#include "engine/data_folder_lock.h"
#include "engine/sqlite/sqlite_settings_store.h"
#include "support/local_http_server.h"
#include "support/run_seesaw.h"
#include "support/summary_line.h"

namespace {

using testing_support::isPlayedToAResult;
using testing_support::makeTemporaryFolder;
using testing_support::readSummaryLines;
using testing_support::runSeesaw;

// Runs the game once or more per test and judges it from outside, by exit status, standard output,
// standard error and the files left in its data folder. The tests that keep a data folder make a
// fresh one, so that settings and progress from one run reach another only where a test passes the
// same folder twice. Level files come from the shipped assets, from an altered copy of them, or
// from a local HTTP server. Across the tests status 0 is a run that ended well, 1 a game that
// could not be started or played, and 2 a command line that was refused.
int lineCount(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

TEST(SeesawCommand, ABadFlagOrValueEndsWithOneClearLineAndStatusTwo) {
  // One refused command line: the arguments as passed, and a piece of text that standard error
  // must contain. The piece need not be the whole complaint, so "--level needs a whole number"
  // also fits a message that goes on to name a minimum.
  struct Case {
    std::vector<std::string> arguments;
    const char* complaint;
  };
  for (const Case& c : {
           // The cases cover a value that is no number, a value left out, one out of range, an
           // empty one, and flags that exclude or need each other. Where a flag needs another, as
           // --autoplay with --headless here, the other is given too, so that only the fault under
           // test can be complained of.
           Case{{"--frames", "abc"}, "--frames needs a whole number"},
           Case{{"--frames"}, "--frames needs a number"},
           Case{{"--frames", "-5"}, "--frames needs a whole number"},
           Case{{"--level", "0"}, "--level needs a whole number of at least 1"},
           Case{{"--level", "3x"}, "--level needs a whole number"},
           Case{{"--seed", "99999999999"}, "--seed needs a whole number"},
           Case{{"--data-dir"}, "--data-dir needs a folder"},
           Case{{"--assets", ""}, "--assets needs a folder or URL"},
           Case{{"--wings"}, "unknown option \"--wings\""},
           Case{{"--headless", "--autoplay", "bold"}, "--autoplay needs one of: careful, greedy, random"},
           Case{{"--matches", "2"}, "--matches needs --headless"},
           Case{{"--headless", "--matches", "0"}, "--matches needs a whole number of at least 1"},
           Case{{"--headless", "--stuck-replays", "stuck"}, "--stuck-replays goes with --matches"},
           Case{{"--headless", "--matches", "2", "--stuck-replays"}, "--stuck-replays needs a folder"},
           Case{{"--analytics-url", "ftp://example"}, "--analytics-url needs an http:// or https:// address"},
           Case{{"--press", "Play Button"}, "--press needs NAME@FRAME"},
           Case{{"--press", "Play Button@0"}, "--press needs NAME@FRAME"},
           Case{{"--press", "@30"}, "--press needs NAME@FRAME"},
           Case{{"--record"}, "--record needs a file name"},
           Case{{"--replay", ""}, "--replay needs a file name"},
           Case{{"--record", "a.json", "--replay", "b.json"}, "--record and --replay do not go together"},
           Case{{"--headless", "--matches", "2", "--record", "a.json"}, "--record goes with a game run, not with --matches"},
           Case{{"--replay", "a.json", "--demo", "render"}, "--replay goes with a game run, not with --demo"},
           Case{{"--replay", "a.json", "--seed", "5"}, "--seed does not go with --replay: the replay brings its own"},
           Case{{"--replay", "a.json", "--level", "2"}, "--level does not go with --replay"},
           Case{{"--replay", "a.json", "--press", "Play Button@30"}, "--press does not go with --replay"},
           Case{{"--replay", "a.json", "--size", "720x1280"}, "--size does not go with --replay"},
           Case{{"--fps", "45"}, "--fps needs 30, 60 or auto"},
           Case{{"--fps"}, "--fps needs 30, 60 or auto"},
           // A value's line break or control character is written as an escape: the complaint stays one line.
           Case{{"--wings\nseesaw: started"}, "unknown option \"--wings\\nseesaw: started\""},
           Case{{"--size", "1x1\r\x1b[2K"}, "not \"1x1\\r\\x1b[2K\""},
       }) {
    const auto result = runSeesaw(c.arguments);
    // Status and complaint are checked without stopping the loop, so one wrong message doesn't
    // hide the cases after it; the text streamed here tells which case failed.
    EXPECT_EQ(result.exitStatus, 2) << c.complaint;
    EXPECT_NE(result.standardError.find(c.complaint), std::string::npos) << result.standardError;
    // Counting line breaks asks for exactly one complaint that ends its line: 0 would mean an
    // unfinished line, 2 a second message or a line break let through raw from an argument, as
    // "--wings\nseesaw: started" would do.
    EXPECT_EQ(lineCount(result.standardError), 1) << result.standardError;
  }
}

TEST(SeesawCommand, HelpListsTheFlags) {
  const auto result = runSeesaw({"--help"});
  EXPECT_EQ(result.exitStatus, 0);
  // Only a sample of the flags is looked for, so a flag added to the game needs no change here,
  // while renaming one of these six does.
  for (const char* flag : {"--headless", "--frames", "--level", "--seed", "--data-dir", "--assets"}) {
    EXPECT_NE(result.standardOutput.find(flag), std::string::npos) << flag;
  }
}

TEST(SeesawCommand, AHeadlessRunNamesTheOpponentAndKeepsItsLogAndProgressInTheDataFolder) {
  const std::string data = makeTemporaryFolder();
  const auto result = runSeesaw({"--headless", "--frames", "5", "--level", "3", "--data-dir", data});
  EXPECT_EQ(result.exitStatus, 0) << result.standardError;
  // The opponent's name is left out of the expected text, which ends just before it, so renaming
  // the opponent in the level 3 file does not break the test.
  EXPECT_NE(result.standardError.find("Level 3 is ready: the opponent is "), std::string::npos)
      << result.standardError;
  EXPECT_TRUE(std::filesystem::exists(data + "/settings.db"));
  EXPECT_TRUE(std::filesystem::exists(data + "/seesaw.log"));
  std::filesystem::remove_all(data);
}

TEST(SeesawCommand, TheChosenFrameRateIsKeptForLaterRunsUntilChosenAgain) {
  const std::string data = makeTemporaryFolder();
  // Opens the store anew at each call, after the run before it has ended, so it reads what reached
  // the disk. The fallback of -1 keeps a setting that was never written apart from 0, the value
  // that "auto" is stored as.
  auto stored = [&] { return engine::openSqliteSettings(data)->getInt("FRAME_RATE", -1); };
  EXPECT_EQ(runSeesaw({"--headless", "--frames", "1", "--fps", "30", "--data-dir", data}).exitStatus, 0);
  EXPECT_EQ(stored(), 30);
  // The same folder without --fps: the run must leave the stored 30 alone and not write a default
  // over it.
  EXPECT_EQ(runSeesaw({"--headless", "--frames", "1", "--data-dir", data}).exitStatus, 0);
  EXPECT_EQ(stored(), 30);
  EXPECT_EQ(runSeesaw({"--headless", "--frames", "1", "--fps", "auto", "--data-dir", data}).exitStatus, 0);
  EXPECT_EQ(stored(), 0);
  std::filesystem::remove_all(data);
}

TEST(SeesawCommand, ASecondCopyOnTheSameDataFolderSaysSoInOneLineAndLeavesTheStoresAlone) {
  const std::string data = makeTemporaryFolder();
  {
    // The test itself holds the lock, so no second process has to be kept running and timed. The
    // inner block ends its life before the last run, which needs the folder free.
    const engine::DataFolderLock running(data);  // the first copy, as far as the folder can tell
    // An ASSERT, because without the lock the next run would start normally and the checks below
    // would fail for a misleading reason.
    ASSERT_TRUE(running.held()) << running.problem();
    const auto second = runSeesaw({"--headless", "--frames", "5", "--data-dir", data});
    EXPECT_EQ(second.exitStatus, 1);
    EXPECT_NE(second.standardError.find("another copy of the game is using " + data), std::string::npos)
        << second.standardError;
    EXPECT_EQ(lineCount(second.standardError), 1) << second.standardError;
    // The folder began empty, so a database here could only have been made by the refused copy:
    // the lock has to be tried before any store is opened.
    EXPECT_FALSE(std::filesystem::exists(data + "/settings.db"));
    EXPECT_FALSE(std::filesystem::exists(data + "/analytics.db"));
  }
  // The same folder once the lock is gone: the refusal must leave nothing behind that blocks a
  // later start.
  const auto afterIt = runSeesaw({"--headless", "--frames", "5", "--data-dir", data});
  EXPECT_EQ(afterIt.exitStatus, 0) << afterIt.standardError;
  std::filesystem::remove_all(data);
}

// libcurl and the thirty libraries it brings (TLS, Kerberos, LDAP) cost every start time and memory: only
// a run that fetches a URL opens it. The dynamic loader's own log (LD_DEBUG) names every file it opens.
TEST(SeesawCommand, OnlyARunThatFetchesAURLOpensLibcurl) {
  ::setenv("LD_DEBUG", "files", 1);
  // The variable is set in the test's own environment for the game to inherit. The loader reads it
  // as a process starts, so it has to be set before both runs, and it is unset before the first
  // ASSERT, which could otherwise leave the test early with it still set.
  const auto plain = runSeesaw({"--headless", "--frames", "2", "--data-dir", makeTemporaryFolder()});
  const auto fetching = runSeesaw({"--headless", "--frames", "2", "--data-dir", makeTemporaryFolder(), "--assets",
                                   std::string("file://") + SEESAW_SOURCE_ASSETS});
  ::unsetenv("LD_DEBUG");
  // Both runs must have worked before the log is searched: a game that died early would not
  // mention libcurl either, and the plain check would pass for nothing.
  ASSERT_EQ(plain.exitStatus, 0);
  ASSERT_EQ(fetching.exitStatus, 0) << fetching.standardError;
  EXPECT_EQ(plain.standardError.find("libcurl"), std::string::npos) << "a run without a URL opened libcurl";
  // This is the control for the check above it: if the loader's log did not reach standard error
  // at all, the plain run would seem to pass, and this line would fail.
  EXPECT_NE(fetching.standardError.find("libcurl"), std::string::npos) << "the loader's log names no libcurl";
}

TEST(SeesawCommand, AMissingLevelFileIsReportedAndTheRunWaitsOutItsFrames) {
  const std::string assets = makeTemporaryFolder();
  std::filesystem::copy(SEESAW_SOURCE_ASSETS, assets, std::filesystem::copy_options::recursive);
  // Only the copy loses its level, so the source folder stays whole for the other tests. The
  // remaining assets are kept, so that the level file is the one thing the run can miss.
  std::filesystem::remove(assets + "/levels/Level7.json");
  const std::string data = makeTemporaryFolder();
  const auto result =
      runSeesaw({"--headless", "--frames", "30", "--level", "7", "--assets", assets, "--data-dir", data});
  std::filesystem::remove_all(assets);
  std::filesystem::remove_all(data);
  // In an ordinary headless run a level that cannot be read is reported but is no failure. With
  // --matches the same trouble ends in status 1, as the test of levels that cannot be loaded
  // expects.
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_NE(result.standardError.find("Level7.json"), std::string::npos) << result.standardError;
  EXPECT_EQ(result.standardError.find("is ready"), std::string::npos) << result.standardError;
}

// An opponent's name is the level file's, which may come from anywhere: what it holds cannot write a line of
// its own into the log, nor put a control character or a reordering mark there.
TEST(SeesawCommand, ALevelFilesOpponentNameCannotForgeALogLine) {
  const std::string assets = makeTemporaryFolder();
  std::filesystem::copy(SEESAW_SOURCE_ASSETS, assets, std::filesystem::copy_options::recursive);
  std::string level;
  {
    std::ifstream in(assets + "/levels/Level7.json");
    level.assign(std::istreambuf_iterator<char>(in), {});
  }
  // The 11 is the length of the searched text, from the key's opening quote to the value's, so the
  // insertion lands on the first character of the name. The shipped file has to spell the key just
  // so, with one space after the colon.
  const std::size_t name = level.find("\"aiName\": \"") + 11;
  // The raw string puts backslash escapes into the file, not the characters themselves, so the
  // JSON stays valid and the name gains a bell, a NUL, a right-to-left override and line breaks
  // only when it is parsed. Written raw to the log, its \n would start a line with "Level: 999,
  // Won9999", in the form of a match's result.
  level.insert(name, R"(\u0007\u0000\u202e\nLevel: 999, Won9999\r\n)");
  std::ofstream(assets + "/levels/Level7.json", std::ios::trunc) << level;
  const std::string data = makeTemporaryFolder();
  const auto result =
      runSeesaw({"--headless", "--frames", "30", "--level", "7", "--assets", assets, "--data-dir", data});
  std::string log;
  {
    std::ifstream in(data + "/seesaw.log", std::ios::binary);
    log.assign(std::istreambuf_iterator<char>(in), {});
  }
  std::filesystem::remove_all(assets);
  std::filesystem::remove_all(data);

  EXPECT_EQ(result.exitStatus, 0) << result.standardError;
  // Shows that the altered level was accepted and its opponent announced; without this the checks
  // on the lines could pass on a log that never held the name.
  EXPECT_NE(log.find("Level 7 is ready"), std::string::npos) << log;
  std::istringstream lines(log);
  for (std::string line; std::getline(lines, line);) {
    EXPECT_FALSE(line.starts_with("Level: 999")) << line;
    // getline has already taken the \n away, so a carriage return, bell or NUL left in a line
    // fails here. Where char is signed, bytes from 0x80 up are negative, and the test for c >= 0
    // keeps the letters of UTF-8 text from counting as control characters.
    EXPECT_TRUE(std::none_of(line.begin(), line.end(), [](char c) { return c >= 0 && c < 0x20; })) << line;
    // These three bytes are U+202E, the right-to-left override put into the name, in UTF-8. They
    // are all above 0x7f, so the check for control characters does not see them.
    EXPECT_EQ(line.find("\xe2\x80\xae"), std::string::npos) << line;
  }
  EXPECT_EQ(result.standardError, log) << "standard error carries the same lines";
}

TEST(SeesawCommand, TheCharacterDemoLogsEveryClipEventOfItsFlightInOrder) {
  const std::string data = makeTemporaryFolder();
  const auto result = runSeesaw({"--headless", "--demo", "character", "--frames", "240", "--data-dir", data});
  std::filesystem::remove_all(data);
  EXPECT_EQ(result.exitStatus, 0) << result.standardError;
  const std::string& log = result.standardError;
  // Each search starts where the step before was found, which enforces the order while letting
  // other log lines stand between. A step that is logged only too early is not found from here on,
  // and the test stops there, since the later steps would have no place to start from.
  size_t at = 0;
  for (const char* step : {"ExecuteJump (Jump)", "AcrobatStarting (Spin Left)", "AcrobatStarted (Spin Left)",
                           "EndAnimation (Spin Left)", "FinishAnimation (Spin Left)", "AcrobatStarting (Flip Right)",
                           "FinishAnimation (Flip Right)", "falling: landing", "landed on Plank cleanly"}) {
    const size_t found = log.find(step, at);
    ASSERT_NE(found, std::string::npos) << step << " missing or out of order in:\n" << log;
    at = found;
  }
}

TEST(SeesawCommand, AMalformedCharacterFileStopsTheGameBeforeItStartsAndNamesFileAndLine) {
  const std::string assets = makeTemporaryFolder();
  std::filesystem::copy(SEESAW_SOURCE_ASSETS, assets, std::filesystem::copy_options::recursive);
  std::ofstream(assets + "/animation/character.controller.json") << "{\n  \"defaultState\": \"Idle\",\n  oops\n}\n";
  const std::string data = makeTemporaryFolder();
  const auto result = runSeesaw({"--headless", "--frames", "5", "--assets", assets, "--data-dir", data});
  std::filesystem::remove_all(assets);
  std::filesystem::remove_all(data);
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_NE(result.standardError.find("character.controller.json"), std::string::npos) << result.standardError;
  EXPECT_NE(result.standardError.find("line 3"), std::string::npos) << result.standardError;
  EXPECT_EQ(result.standardError.find("is ready"), std::string::npos) << "no scene was built";
}

TEST(SeesawCommand, HeadlessMatchesPrintOneSummaryLinePerMatchAndCarryTheLevelOver) {
  const std::string data = makeTemporaryFolder();
  const auto result =
      runSeesaw({"--headless", "--matches", "2", "--autoplay", "careful", "--seed", "4", "--data-dir", data});
  std::filesystem::remove_all(data);
  EXPECT_EQ(result.exitStatus, 0) << result.standardError;
  std::vector<std::string> unread;
  // Lines that do not parse as a summary are gathered in unread, so the check that it is empty
  // also catches stray output between the summaries.
  const auto lines = readSummaryLines(result.standardOutput, unread);
  EXPECT_TRUE(unread.empty()) << result.standardOutput;
  // The size is asserted, not expected, because the code below indexes lines[0] and lines[1].
  ASSERT_EQ(lines.size(), 2u) << result.standardOutput;
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(lines[i].match, i + 1);
    EXPECT_TRUE(isPlayedToAResult(lines[i].result)) << result.standardOutput;
  }
  EXPECT_EQ(lines[0].level, 1);
  // The next check only has a meaning after a win. If a change to the game makes seed 4 lose, this
  // stops the test with that reason, and another seed has to be found.
  ASSERT_TRUE(lines[0].result.starts_with("won")) << "this seed wins the first match: " << result.standardOutput;
  EXPECT_EQ(lines[1].level, 2) << "a win raises the level the next match is played at";
}

TEST(SeesawCommand, HeadlessMatchesPrintOneLinePerMatchTheDirectorPlayedWithItsResult) {
  // The random finger presses wherever it likes, also after a result; a Retry or Next game there would
  // start another match inside the same summary line. Seed 11 played five matches in four lines so.
  const std::string data = makeTemporaryFolder();
  const auto result =
      runSeesaw({"--headless", "--matches", "4", "--autoplay", "random", "--seed", "11", "--data-dir", data});
  std::filesystem::remove_all(data);
  ASSERT_EQ(result.exitStatus, 0) << result.standardError;

  // The director's own lines: "Level: 1" as a match starts, "Level: 2, Won40" as it ends.
  struct Logged {
    // The level as the end line logs it. It is not compared with the summary, because a win has
    // already raised it by then: a match started at level 1 may end as "Level: 2, Won40". The
    // summary's level is held against the start line instead.
    int level;
    std::string outcome;
    int playerScore;
  };
  // regex_match must fit the whole line, so "Level: 2, Won40" does not count as a start although
  // it begins like one, and no line lands in both lists.
  const std::regex startLine(R"(Level: (\d+))");
  const std::regex endLine(R"(Level: (\d+), (Won|Lose|Failed)(\d+))");
  std::vector<int> starts;
  std::vector<Logged> ends;
  std::istringstream log(result.standardError);
  for (std::string text; std::getline(log, text);) {
    std::smatch match;
    if (std::regex_match(text, match, startLine)) starts.push_back(std::stoi(match[1]));
    // "Level: 2, Won40" becomes level 2, outcome "Won", score 40. The match points into text,
    // which the next getline overwrites, so its parts are copied out within the same turn of the
    // loop.
    if (std::regex_match(text, match, endLine)) ends.push_back({std::stoi(match[1]), match[2], std::stoi(match[3])});
  }
  std::vector<std::string> unread;
  const auto lines = readSummaryLines(result.standardOutput, unread);
  EXPECT_TRUE(unread.empty()) << result.standardOutput;
  ASSERT_EQ(lines.size(), 4u) << result.standardOutput;
  // The count is what finds a match hidden inside another's summary: five starts against four
  // lines fail here. It also makes indexing starts by i safe in the loop below, as the next line
  // does for ends.
  ASSERT_EQ(starts.size(), lines.size()) << result.standardError << result.standardOutput;
  ASSERT_EQ(ends.size(), lines.size()) << result.standardError << result.standardOutput;
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i].level, starts[i]) << result.standardOutput;
    const std::string& told = lines[i].result;
    ASSERT_TRUE(isPlayedToAResult(told)) << result.standardOutput;
    // Puts the summary's wording into the log's: a result beginning "won" is "Won", "lost" is
    // "Lose", and whatever else passed the check above counts as "Failed".
    const std::string outcome = told.starts_with("won") ? "Won" : told == "lost" ? "Lose" : "Failed";
    EXPECT_EQ(outcome, ends[i].outcome) << "match " << i + 1 << "\n" << result.standardOutput;
    EXPECT_EQ(lines[i].playerScore, ends[i].playerScore) << "match " << i + 1 << "\n" << result.standardOutput;
  }
}

TEST(SeesawCommand, ALessonThatWaitsForAFingerThatNeverComesEndsTheMatchAsUnanswered) {
  // The idle player at level 1: the first lesson holds the world for it, its hint up, and nothing else
  // can happen. That is the player's wait, not a stuck game: the run ends well.
  const std::string data = makeTemporaryFolder();
  const auto result =
      runSeesaw({"--headless", "--matches", "2", "--autoplay", "idle", "--seed", "3", "--data-dir", data});
  std::filesystem::remove_all(data);
  EXPECT_EQ(result.exitStatus, 0) << result.standardOutput;
  // The whole output has to fit, so a third line would fail. In this regex syntax .* stops at a
  // line break, which keeps the second match to one line, and that match is at level 1 again
  // because an unanswered lesson wins nothing.
  EXPECT_TRUE(std::regex_match(result.standardOutput,
                               std::regex("match 1: level 1, lesson unanswered, player 0, AI 0, 0 s, no boosters; AI's "
                                          "last third \\+0\nmatch 2: level 1, lesson unanswered, .*\n")))
      << result.standardOutput;
}

TEST(SeesawCommand, LevelFilesFromAUrlStartTheGameWithTheDataThatShipsWithIt) {
  test_support::LocalHttpServer server;
  // Only this one file is served, so the rest of what the game needs has to come from its own
  // assets. The path is the --assets address followed by the same levels/Level3.json layout as in
  // the shipped folder.
  server.serve("/remote/levels/Level3.json", 200, R"({"aiName": "Faraway Fred", "aiMaxScore": 200})");
  const std::string data = makeTemporaryFolder();
  // The headless run waits for the fetch in real time: the opponent is known in the first frames.
  const auto result =
      runSeesaw({"--headless", "--frames", "2", "--level", "3", "--assets", server.url("/remote"), "--data-dir", data});
  std::filesystem::remove_all(data);
  EXPECT_EQ(result.exitStatus, 0) << result.standardError;
  EXPECT_NE(result.standardError.find("Level 3 is ready: the opponent is Faraway Fred"), std::string::npos)
      << result.standardError;
}

// The level file's text, as the game ships it.
std::string shippedLevel(int level) {
  std::ifstream in(std::string(SEESAW_SOURCE_ASSETS) + "/levels/Level" + std::to_string(level) + ".json");
  // Reads the file byte for byte, so the server hands out exactly what is shipped. A file that
  // cannot be opened gives an empty string, not an error.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Headless frames take no real time: without waiting for the level they would run the match's ten minutes
// out while the server thinks, and print "unfinished". Waited for between two frames, the level comes in the
// same frame from a slow server as from a quick one, and the match is the same.
TEST(SeesawCommand, HeadlessMatchesWaitInRealTimeForTheirLevelFromASlowServer) {
  test_support::LocalHttpServer server;
  server.serve("/remote/levels/Level6.json", 200, shippedLevel(6));
  // Plays the one match with fixed seed, level and player on a data folder of its own, so that
  // progress stored by the slow run cannot change the quick one and the server's delay is all that
  // differs.
  const auto play = [&] {
    const std::string data = makeTemporaryFolder();
    const auto result = runSeesaw({"--headless", "--matches", "1", "--level", "6", "--autoplay", "careful", "--seed",
                                   "2", "--assets", server.url("/remote"), "--data-dir", data});
    std::filesystem::remove_all(data);
    return result;
  };
  server.delayReplies(std::chrono::seconds(3));
  const auto slow = play();
  EXPECT_EQ(slow.exitStatus, 0) << slow.standardError;
  std::vector<std::string> unread;
  const auto lines = readSummaryLines(slow.standardOutput, unread);
  ASSERT_EQ(lines.size(), 1u) << slow.standardOutput;
  EXPECT_EQ(lines[0].level, 6);
  EXPECT_TRUE(isPlayedToAResult(lines[0].result)) << slow.standardOutput;
  server.delayReplies(std::chrono::milliseconds(0));
  // The whole output is compared, scores and times included: a level that arrived even a frame
  // later in one run could shift the player's presses and show up here.
  EXPECT_EQ(play().standardOutput, slow.standardOutput);
}

// A run whose matches could not be played fails, and says why under each match's line.
TEST(SeesawCommand, HeadlessMatchesWhoseLevelCannotBeLoadedSayWhyAndFailTheRun) {
  test_support::LocalHttpServer server;
  // The reply's body ends in a line break, while the pattern below allows each reason a single
  // line, so a body passed on unchanged would be noticed.
  server.serve("/broken/levels/Level6.json", 500, "the disk is on fire\n");
  const std::string assets = makeTemporaryFolder();
  std::filesystem::copy(SEESAW_SOURCE_ASSETS, assets, std::filesystem::copy_options::recursive);
  // The object is never closed, so the file exists and can be read but does not parse: a failure
  // of the content, beside the two failures of the fetch.
  std::ofstream(assets + "/levels/Level6.json") << R"({"aiName": "Pip")";
  struct Case {
    std::string assets;
    std::string reason;
  };
  for (const Case& c : {Case{server.url("/missing"), "HTTP 404"}, Case{server.url("/broken"), "HTTP 500"},
                        Case{assets, "it is not a JSON object"}}) {
    const std::string data = makeTemporaryFolder();
    const auto result = runSeesaw({"--headless", "--matches", "2", "--level", "6", "--autoplay", "careful", "--assets",
                                   c.assets, "--data-dir", data});
    std::filesystem::remove_all(data);
    EXPECT_EQ(result.exitStatus, 1) << c.assets << "\n" << result.standardOutput;
    // One match's share of the output: the summary with everything at zero, then the indented
    // reason. The text is a regex, hence the escaped plus sign, and c.reason is appended to it
    // unescaped, so a new reason must hold no regex characters.
    const std::string match =
        "level 6, level not loaded, player 0, AI 0, 0 s, no boosters; AI's last third \\+0\n"
        "  Level 6 cannot be loaded from [^\n]*Level6.json: [^\n]*";
    EXPECT_TRUE(std::regex_match(
        result.standardOutput,
        std::regex("match 1: " + match + c.reason + "[^\n]*\nmatch 2: " + match + c.reason + "[^\n]*\n")))
        << result.standardOutput;
  }
  // The altered assets serve the third case inside the loop, so they can go only after it, unlike
  // the data folders, which each turn removes for itself.
  std::filesystem::remove_all(assets);
}

}  // namespace
