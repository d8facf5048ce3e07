// `seesaw --screenshot` as a developer or CI runs it, with no display at all: the picture it writes and
// the complaints about bad values.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "engine/sdl/sdl_picture.h"
#include "levels/environment_style.h"
#include "scene/scenery/palettes.h"
#include "support/run_seesaw.h"

namespace {

using testing_support::makeTemporaryFolder;
using testing_support::runSeesaw;

// Runs the seesaw command and judges it by its exit status, its output and the pixels of the
// picture it writes. The fixture's shoot adds the output file and data folder to a test's
// arguments, keeps the process result in last_ and returns the loaded picture; at, distinctColours
// and countPixels then read that picture. The status in last_ is asserted before pixel positions
// are read, since a run that wrote no file gives an empty picture. The command-line tests need no
// folder and call runSeesaw directly.
int lineCount(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

class ScreenshotTest : public ::testing::Test {
 protected:
  ScreenshotTest() : folder_(makeTemporaryFolder()) {}
  // Takes the pictures and the program's data folder with it, so no saved state passes from one
  // test to another.
  ~ScreenshotTest() override { std::filesystem::remove_all(folder_); }

  // Runs seesaw with a fresh data folder and returns the picture it wrote (empty when none).
  engine::Picture shoot(std::vector<std::string> arguments, const std::string& name = "shot.png") {
    const std::string file = folder_ + "/" + name;
    arguments.insert(arguments.end(), {"--screenshot", file, "--data-dir", folder_ + "/data"});
    // Overwritten by the next shot, so a test that shoots twice has to check the status in
    // between.
    last_ = runSeesaw(arguments);
    return engine::sdl::loadPicture(file).value_or(engine::Picture{});
  }

  std::string folder_;
  testing_support::ProcessResult last_;
};

struct Rgb {
  int r, g, b;
};

Rgb at(const engine::Picture& picture, int x, int yFromTop) {
  // Rows are stored from the top, four bytes a pixel, and x and y must lie inside the picture, so
  // tests assert its size first. In a 540-wide picture, x 5 and y 954 start at byte (954 * 540 +
  // 5) * 4 = 2060660.
  const std::uint8_t* p = &picture.rgba[(static_cast<size_t>(yFromTop) * picture.width + x) * 4];
  return {p[0], p[1], p[2]};
}

// Colours told apart at 16 levels a channel: a blank or one-colour picture has one or two.
int distinctColours(const engine::Picture& picture) {
  std::set<int> colours;
  for (size_t i = 0; i + 3 < picture.rgba.size(); i += 4) {
    // The top four bits of each colour channel are packed into one number and alpha is left out:
    // 255, 128, 0 gives 15 << 8 | 8 << 4 | 0 = 3968.
    colours.insert((picture.rgba[i] >> 4) << 8 | (picture.rgba[i + 1] >> 4) << 4 | (picture.rgba[i + 2] >> 4));
  }
  return static_cast<int>(colours.size());
}

int countPixels(const engine::Picture& picture, bool (*matches)(Rgb)) {
  int count = 0;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) count += matches(at(picture, x, y)) ? 1 : 0;
  }
  return count;
}

TEST_F(ScreenshotTest, TheRenderDemoShowsSkyGroundShapesAndItsPanelWithoutADisplay) {
  ::unsetenv("DISPLAY");
  ::unsetenv("WAYLAND_DISPLAY");
  const engine::Picture picture = shoot({"--demo", "render", "--at-frame", "3"});
  ASSERT_EQ(last_.exitStatus, 0) << last_.standardError;
  ASSERT_EQ(picture.width, 540);
  ASSERT_EQ(picture.height, 960);
  EXPECT_GT(distinctColours(picture), 50);

  // Sky blue at the top corners, green ground at the bottom corners.
  for (int x : {5, 534}) {
    const Rgb sky = at(picture, x, 5);
    EXPECT_GT(sky.b, sky.r) << x;
    EXPECT_GT(sky.b, 180) << x;
    const Rgb ground = at(picture, x, 954);
    EXPECT_GT(ground.g, ground.r) << x;
    EXPECT_GT(ground.g, ground.b) << x;
  }
  // The red ball and the blue capsule, lit.
  EXPECT_GT(countPixels(picture, [](Rgb c) { return c.r > 150 && c.g < 110 && c.b < 110; }), 1500);
  EXPECT_GT(countPixels(picture, [](Rgb c) { return c.b > 150 && c.r < 110 && c.g < 150; }), 1500);
  // The title's white letters in the top band.
  int white = 0;
  for (int y = 0; y < 110; ++y) {
    for (int x = 0; x < 540; ++x) {
      const Rgb c = at(picture, x, y);
      white += c.r > 245 && c.g > 245 && c.b > 245 ? 1 : 0;
    }
  }
  EXPECT_GT(white, 1000);
}

TEST_F(ScreenshotTest, TheSameCommandDrawsTheSamePictureAtTheSizeAskedFor) {
  const engine::Picture first = shoot({"--demo", "render", "--at-frame", "10", "--size", "270x480"}, "a.png");
  ASSERT_EQ(last_.exitStatus, 0) << last_.standardError;
  // A second file name matters: if this run wrote nothing, loading a.png again would compare the
  // first picture with itself.
  const engine::Picture second = shoot({"--demo", "render", "--at-frame", "10", "--size", "270x480"}, "b.png");
  ASSERT_EQ(last_.exitStatus, 0) << last_.standardError;
  EXPECT_EQ(first.width, 270);
  EXPECT_EQ(first.height, 480);
  EXPECT_TRUE(first.rgba == second.rgba);
  // A later frame of the moving demo differs.
  const engine::Picture later = shoot({"--demo", "render", "--at-frame", "40", "--size", "270x480"}, "c.png");
  EXPECT_FALSE(first.rgba == later.rgba);
}

TEST_F(ScreenshotTest, TheGameSceneCanBeShotToo) {
  const engine::Picture picture = shoot({"--level", "2"});
  ASSERT_EQ(last_.exitStatus, 0) << last_.standardError;
  ASSERT_EQ(picture.width, 540);
  ASSERT_EQ(picture.height, 960);
  EXPECT_GT(distinctColours(picture), 50) << "a scene, not a blank frame";

  // The level's sky at the top corners, in its palette colour.
  const engine::Color sky = scene::palettes::skyGradientColors()[game_flow::environmentStyleForLevel(2)->colourIndex];
  for (int x : {5, 534}) {
    const Rgb top = at(picture, x, 5);
    // Palette channels run from 0 to 1 and are scaled to bytes; the 8 levels of slack are about 3
    // percent.
    EXPECT_NEAR(top.r, sky.r * 255.0f, 8.0f) << x;
    EXPECT_NEAR(top.g, sky.g * 255.0f, 8.0f) << x;
    EXPECT_NEAR(top.b, sky.b * 255.0f, 8.0f) << x;
  }
  // The see-saw's plank, its warm orange lit by the sun, across the middle of the picture.
  const auto plank = [](Rgb c) {
    // The last condition demands a warm tint beyond the channel ranges: 210, 150, 100 passes with
    // a difference of 110, while 210, 150, 130 fails with 80.
    return c.r > 200 && c.g > 130 && c.g < 200 && c.b > 70 && c.b < 150 && c.r - c.b > 90;
  };
  EXPECT_GT(countPixels(picture, plank), 3000);
}

// Every file of the picture cache damaged in its own way: the next start paints each picture again and
// shows the very same frame.
TEST_F(ScreenshotTest, ADamagedPictureCacheIsPaintedAgainAndTheFrameIsTheSame) {
  const std::vector<std::string> shot{"--level", "5", "--seed", "3", "--at-frame", "20"};
  const engine::Picture painted = shoot(shot, "painted.png");
  ASSERT_EQ(last_.exitStatus, 0) << last_.standardError;
  const std::string damages[] = {"1000000 1000000\n", "2147483647 2147483647\n", "0 0\n", "-4 -4\n", "7\n", ""};
  int damaged = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder_ + "/data/pictures")) {
    std::string text;
    {
      std::ifstream in(entry.path(), std::ios::binary);
      text.assign(std::istreambuf_iterator<char>(in), {});
    }
    // The size line is the header's fourth; the pixels stay after it.
    std::size_t sizeLine = 0;
    for (int line = 0; line < 3; ++line) sizeLine = text.find('\n', sizeLine) + 1;
    const std::size_t pixels = text.find('\n', sizeLine) + 1;
    const std::string& damage = damages[damaged++ % std::size(damages)];
    text.replace(sizeLine, pixels - sizeLine, damage);
    std::ofstream(entry.path(), std::ios::binary | std::ios::trunc) << text;
  }
  ASSERT_GT(damaged, 10) << "the first start filled the cache";

  const engine::Picture repainted = shoot(shot, "repainted.png");
  ASSERT_EQ(last_.exitStatus, 0) << last_.standardError;
  EXPECT_TRUE(painted.rgba == repainted.rgba);
  const engine::Picture fromCache = shoot(shot, "from-cache.png");
  ASSERT_EQ(last_.exitStatus, 0) << last_.standardError;
  EXPECT_TRUE(painted.rgba == fromCache.rgba) << "the repainted cache reads back";
}

TEST_F(ScreenshotTest, AFileThatCannotBeWrittenEndsWithStatusOne) {
  // The temporary folder exists but the folders below it do not, so the arguments are valid and
  // the failure comes when the picture is written. That is status 1, against 2 for bad arguments.
  last_ = runSeesaw({"--demo", "render", "--screenshot", folder_ + "/no/such/folder/x.png", "--data-dir", folder_});
  EXPECT_EQ(last_.exitStatus, 1);
  EXPECT_NE(last_.standardError.find("cannot be written"), std::string::npos) << last_.standardError;
}

TEST(ScreenshotCommand, BadValuesEndWithOneClearLineAndStatusTwo) {
  struct Case {
    std::vector<std::string> arguments;
    // Matched as a part of standard error, so it may be shorter than the whole message.
    const char* complaint;
  };
  for (const Case& c : {
           Case{{"--at-frame", "3"}, "--at-frame needs --screenshot"},
           Case{{"--screenshot", "a.png", "--at-frame", "0"}, "--at-frame needs a whole number of at least 1"},
           Case{{"--screenshot"}, "--screenshot needs a file name"},
           Case{{"--screenshot", "a.png", "--headless"}, "--screenshot cannot be used with --headless"},
           Case{{"--screenshot", "a.png", "--frames", "2", "--at-frame", "5"}, "--frames ends the run before"},
           Case{{"--size", "10x10"}, "--size needs WIDTHxHEIGHT, each 16 to 8192"},
           Case{{"--size", "540by960"}, "--size needs WIDTHxHEIGHT"},
           Case{{"--size", "540x"}, "--size needs WIDTHxHEIGHT"},
           Case{{"--size"}, "--size needs a size"},
           Case{{"--demo", "teapot"}, "--demo needs one of: render"},
       }) {
    const auto result = runSeesaw(c.arguments);
    EXPECT_EQ(result.exitStatus, 2) << c.complaint;
    EXPECT_NE(result.standardError.find(c.complaint), std::string::npos) << result.standardError;
    // Counts newline characters, so the complaint must end with one and no usage text may follow
    // it.
    EXPECT_EQ(lineCount(result.standardError), 1) << result.standardError;
  }
}

TEST(ScreenshotCommand, HelpListsTheWindowFlags) {
  const auto result = runSeesaw({"--help"});
  for (const char* flag : {"--screenshot", "--at-frame", "--size", "--demo"}) {
    EXPECT_NE(result.standardOutput.find(flag), std::string::npos) << flag;
  }
}

}  // namespace
