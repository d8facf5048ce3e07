// The funny-object lesson of level 2 answers the player's tap wherever it lands: the world it stopped
// cannot be left waiting by a press beside the marker, or by a finger that was already down.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/ui_rect.h"
#include "fun/player_fun_controller.h"
#include "tutorial_fixture.h"
#include "vocabulary/settings_keys.h"

namespace tutorial_testing {
namespace {

struct CatchCase {
  const char* name;
  bool heldBeforeTheStop;  // the finger came down before the lesson stopped the world, and stays down a while
  bool onTheMarker;        // the tap lands on the marker rather than below it
};

void PrintTo(const CatchCase& c, std::ostream* out) { *out << c.name; }

class CatchLessonTest : public TutorialTest, public testing::WithParamInterface<CatchCase> {
 protected:
  engine::Vector2 markerCentre() const {
    const engine::GameObject* marker = world.findByName("Tutorial 3");
    return marker != nullptr ? marker->getComponent<engine::UiRect>()->screenRect().center() : engine::Vector2{};
  }
  const fun::PlayerFunController& fun() const { return *player().gameObject().getComponent<fun::PlayerFunController>(); }
};

TEST_P(CatchLessonTest, ATapAnywhereAnswersTheLessonAndTheWorldGoesOn) {
  const CatchCase& c = GetParam();
  startMatchAt(2);
  useAutoplayer();
  // The careful autoplayer flies the player up to its funny objects and leaves the catch to the lesson.
  ASSERT_TRUE(runUntil([&] { return world.findByName("Funny Objects") != nullptr; }, 150 * kSecond))
      << "the funny objects never came";
  if (c.heldBeforeTheStop) {
    useFinger();
    finger->at = {270.0f, 200.0f};
    finger->held = true;
  }
  ASSERT_TRUE(runUntil([&] { return tutorial().waitsForTap(); }, 20 * kSecond)) << "the lesson never stopped the world";
  useFinger();
  if (c.heldBeforeTheStop) {
    finger->held = true;
    runFrames(kSecond);
    EXPECT_TRUE(tutorial().waitsForTap()) << "a finger held through the stop left the lesson unanswerable";
    finger->held = false;
    runFrames(2);
  }

  const engine::Vector2 marker = markerCentre();
  finger->at = c.onTheMarker ? marker : engine::Vector2{marker.x, marker.y - 250.0f};
  finger->held = true;
  runFrames(2);
  finger->held = false;
  ASSERT_TRUE(runUntil([] { return keys::read(keys::TUTORIAL_3) == 1; }, kSecond)) << "the tap was not taken";
  EXPECT_EQ(fun().performedAct(), "Fart");
  runFrames(kSecond);
  EXPECT_GT(timeScale(), 0.0f) << "the world stayed stopped after the answer";
  EXPECT_FALSE(shown("Tutorial 3"));
  EXPECT_GT(player().playerHiddenScore, 0);
}

INSTANTIATE_TEST_SUITE_P(Fingers, CatchLessonTest,
                         testing::Values(CatchCase{"TapBesideTheMarker", false, false},
                                         CatchCase{"TapOnTheMarker", false, true},
                                         CatchCase{"HeldThroughTheStopThenTapBeside", true, false}),
                         [](const testing::TestParamInfo<CatchCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tutorial_testing
