// The score display: a badge releases its floating label, the label flies in real time to its jumper's
// score display and raises the shown score there; the canvas follower and the rounding helper.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "jumpers/float_extensions.h"
#include "jumpers/score_canvas_controller.h"
#include "scene/jumpers/jumper_values.h"
#include "support/case_names.h"
#include "support/jumper_fixture.h"

namespace {

// Builds a canvas with three displays, wires the score labels to two of them and then lets real
// frames carry the points. Switching a badge on starts its animation, which hides the badge and
// releases the label with the same index. The label flies to its scorePoint, hides there and only
// then raises the shown score, provided the target is its jumper's display. The canvas follower
// and the rounding helper are tested on their own at the end.
class ScoreDisplayTest : public jumper_testing::JumperTest {
 protected:
  ScoreDisplayTest() {
    showJumpers();
    engine::GameObject& canvas = world.createObject("Match Canvas");
    canvas.addComponent<engine::Canvas>();
    playerDisplay = &display(canvas, "Player Score Background Image", {0.2f, 0.95f});
    aiDisplay = &display(canvas, "AI Score Background Image", {0.8f, 0.95f});
    // Not handed to connectScoreLabels, so it is a valid target that belongs to neither jumper.
    otherDisplay = &display(canvas, "Timer", {0.5f, 0.95f});
    director->playerScoreText = &playerDisplay->addComponent<engine::Text>();
    director->aiScoreText = &aiDisplay->addComponent<engine::Text>();
    // Needs the displays to exist already, because they become the targets of the labels.
    scene::connectScoreLabels(parts, *playerDisplay, nullptr, *aiDisplay, nullptr);
    runFrames(3);
  }

  engine::GameObject& display(engine::GameObject& canvas, const std::string& name, engine::Vector2 anchor) {
    engine::GameObject& object = world.createObject(name, &canvas);
    auto& rect = object.addComponent<engine::UiRect>();
    rect.setAnchor(anchor);
    rect.sizeDelta = {300.0f, 150.0f};
    return object;
  }

  engine::GameObject& badge(engine::GameObject& panel, int index) {
    return panel.transform().child(index)->gameObject();
  }
  // A label shares its index with its badge: index 3 is the fourth badge, worth 10 * (3 + 1) = 40.
  engine::GameObject& label(const std::array<engine::Handle<jumpers::ScoreVFXController>, 7>& labels, int index) {
    return labels.at(static_cast<size_t>(index))->gameObject();
  }

  engine::GameObject* playerDisplay = nullptr;
  engine::GameObject* aiDisplay = nullptr;
  engine::GameObject* otherDisplay = nullptr;
};

TEST_F(ScoreDisplayTest, TheFourthBadgeReleasesFortyThatRaiseThePlayersShownScore) {
  engine::GameObject& fourth = badge(*parts.playerComboPanel, 3);
  fourth.setActive(true);
  runFor(0.3f);
  EXPECT_TRUE(fourth.activeSelf()) << "the badge pops for a while first";
  ASSERT_TRUE(runUntil([&] { return !fourth.activeSelf(); }, 1.0f)) << "its animation releases the label";

  engine::GameObject& released = label(parts.playerScoreLabels, 3);
  EXPECT_TRUE(released.activeSelf());
  const auto* text = released.getComponent<engine::Text>();
  EXPECT_EQ(text->text, "40");
  const engine::Color expected = scene::jumper_values::kComboColors[3];
  EXPECT_EQ(glm::vec4(text->color.r, text->color.g, text->color.b, text->color.a),
            glm::vec4(expected.r, expected.g, expected.b, expected.a));
  // Between release and arrival the points are on their way and not yet counted, so a check of the
  // shown score has to wait until the label hides.
  EXPECT_EQ(player->playerScore, 0) << "the shown score waits for the label";

  ASSERT_TRUE(runUntil([&] { return !released.activeSelf(); }, 2.0f));
  EXPECT_EQ(player->playerScore, 40);
  EXPECT_EQ(director->playerScoreText->text, "40");
  // No move is completed in this test. The label must not touch the hidden score, or a real move
  // would be counted twice there.
  EXPECT_EQ(player->playerHiddenScore, 0) << "the hidden score is the move scoring's alone";
}

TEST_F(ScoreDisplayTest, LabelsKeepFlyingWhileTheGameIsFrozen) {
  badge(*parts.aiComboPanel, 1).setActive(true);
  ASSERT_TRUE(runUntil([&] { return label(parts.aiScoreLabels, 1).activeSelf(); }, 1.0f));
  // Frozen only once the label is out, so the test covers the flight and not the badge's
  // animation.
  world.time.timeScale = 0.0f;
  // Counts frames because no scaled time passes at time scale 0. The limit of 120 turns a label
  // that never arrives into a failed score check instead of an endless loop.
  for (int frame = 0; frame < 120 && label(parts.aiScoreLabels, 1).activeSelf(); ++frame) runFrames(1);
  EXPECT_EQ(ai->aiScore, 20);
  EXPECT_EQ(director->aiScoreText->text, "20");
}

TEST_F(ScoreDisplayTest, ALabelAimedElsewhereOnlyHidesOnArrival) {
  auto& flight = *parts.playerScoreLabels[0];
  // Replaces the target set in the constructor. The flight itself is unchanged, so hiding on
  // arrival cannot depend on whose display was reached.
  flight.scorePoint = otherDisplay;
  badge(*parts.playerComboPanel, 0).setActive(true);
  ASSERT_TRUE(runUntil([&] { return flight.gameObject().activeSelf(); }, 1.0f));
  ASSERT_TRUE(runUntil([&] { return !flight.gameObject().activeSelf(); }, 2.0f));
  EXPECT_EQ(player->playerScore, 0);
  EXPECT_EQ(ai->aiScore, 0);
}

TEST_F(ScoreDisplayTest, AReleasedLabelStartsAtTheJumperOnScreen) {
  badge(*parts.playerComboPanel, 2).setActive(true);
  engine::GameObject& released = label(parts.playerScoreLabels, 2);
  ASSERT_TRUE(runUntil([&] { return released.activeSelf(); }, 1.0f));
  // The label lives in screen coordinates and the jumper in the world, so the expected start is
  // the raised jumper position projected by the main camera.
  const engine::Vector3 head = engine::Camera::main()->worldToScreenPoint(
      player->transform().position() + engine::Vector3(0.0f, scene::jumper_values::kLabelStartHeight, 0.0f));
  const engine::Vector2 at = released.getComponent<engine::UiRect>()->position();
  // It may already have flown one frame.
  EXPECT_LT(glm::distance(at, engine::Vector2(head.x, head.y)), scene::jumper_values::kLabelSpeed / 60.0f + 1.0f);
}

TEST_F(ScoreDisplayTest, TheScoreCanvasRidesOneUnitAboveItsTarget) {
  engine::GameObject& follower = world.createObject("Score Canvas");
  follower.addComponent<jumpers::ScoreCanvasController>().target = parts.ai;
  ai->transform().setPosition({3.5f, 7.0f, 0.0f});
  // Called directly instead of running a frame, so physics cannot move the AI between placing it
  // and the check.
  follower.getComponent<jumpers::ScoreCanvasController>()->Update();
  EXPECT_EQ(follower.transform().position(), engine::Vector3(3.5f, 8.0f, 0.0f));
}

struct RoundingCase {
  float f;
  float multiple;
  jumpers::FloatExtensions::ROUNDING mode;
  float result;
};

void PrintTo(const RoundingCase& c, std::ostream* out) { *out << c.f << " to a multiple of " << c.multiple; }

class RoundingTest : public testing::TestWithParam<RoundingCase> {};

TEST_P(RoundingTest, RoundsToTheMultipleAsAsked) {
  const RoundingCase& c = GetParam();
  const int whole = static_cast<int>(c.multiple);
  // A whole multiple such as 5 goes through both the integer and the float overload. 0.1 truncates
  // to 0, which differs from it, so only the float overload runs and the integer one never gets a
  // zero multiple.
  if (static_cast<float>(whole) == c.multiple) {
    EXPECT_FLOAT_EQ(jumpers::FloatExtensions::ToNearestMultiple(c.f, whole, c.mode), c.result);
  }
  EXPECT_FLOAT_EQ(jumpers::FloatExtensions::ToNearestMultiple(c.f, c.multiple, c.mode), c.result);
}

using Mode = jumpers::FloatExtensions::ROUNDING;
INSTANTIATE_TEST_SUITE_P(
    Multiples, RoundingTest,
    testing::Values(RoundingCase{7.0f, 5.0f, Mode::UP, 10.0f}, RoundingCase{7.0f, 5.0f, Mode::DOWN, 5.0f},
                    RoundingCase{12.5f, 5.0f, Mode::CLOSEST, 10.0f}, RoundingCase{17.5f, 5.0f, Mode::CLOSEST, 20.0f},
                    RoundingCase{-12.5f, 5.0f, Mode::CLOSEST, -10.0f}, RoundingCase{0.27f, 0.1f, Mode::CLOSEST, 0.3f},
                    RoundingCase{0.25f, 0.1f, Mode::CLOSEST, 0.2f}, RoundingCase{0.21f, 0.1f, Mode::UP, 0.3f},
                    RoundingCase{1.29f, 0.25f, Mode::DOWN, 1.25f}),
    [](const testing::TestParamInfo<RoundingCase>& info) {
      // Value, direction and multiple are all needed to keep the names unique, since 7 to a
      // multiple of 5 occurs both up and down.
      const RoundingCase& c = info.param;
      const char* way = c.mode == Mode::UP ? "Up" : c.mode == Mode::DOWN ? "Down" : "Closest";
      return testing_support::decimalName(c.f) + way + "To" + testing_support::decimalName(c.multiple);
    });

}  // namespace
