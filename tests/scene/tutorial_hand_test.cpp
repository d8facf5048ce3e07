// The lessons' pressing hand is painted in code, which took a tenth of a start when it was painted at every
// start: it is promised instead, and a start whose picture cache holds it reads it from there.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/ui/picture_cache.h"
#include "engine/ui/pictures.h"
#include "scene/tutorial/tutorial_pictures.h"

namespace {

TEST(TutorialHand, IsReadFromThePictureCacheInsteadOfPaintedAgain) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("tutorial_hand_test_" + std::to_string(getpid()));
  std::filesystem::remove_all(folder);
  const std::string name = scene::pictures::pressingHand();
  // A stand-in a painting would never give, stored as this build's picture of the hand.
  engine::PictureCache(folder, "this build").write(name, engine::Picture{1, 1, {10, 20, 30, 40}});
  engine::Pictures::useCache(folder, "this build");
  // Whatever an earlier test in this program did with the hand, its pixels come from the cache now.
  engine::Pictures::release(name);
  EXPECT_EQ(scene::pictures::pressingHand(), name);
  const engine::Picture* hand = engine::Pictures::find(name);
  ASSERT_NE(hand, nullptr);
  EXPECT_EQ(hand->width, 1) << "the hand was painted again instead of read from the cache";
  EXPECT_EQ(hand->rgba.at(0), 10);
  engine::Pictures::useCache({}, "");
  std::filesystem::remove_all(folder);
}

}  // namespace
