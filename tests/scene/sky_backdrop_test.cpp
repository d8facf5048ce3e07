// The sky keeps up with the level's style: the clear colour is the fog's, and the sky elements take the
// light's colour and show or fade with the daylight, whichever one the match director shows.
#include "scene/scenery/sky_backdrop.h"

#include <gtest/gtest.h>

#include "engine/render/render_settings.h"
#include "environment_fixture.h"
#include "scene/scenery/palettes.h"

namespace {

using engine::Color;
using scene_testing::EnvironmentTest;

class SkyBackdropTest : public EnvironmentTest {
 protected:
  // Dresses the scene in a palette entry the way the style step does, and draws a frame.
  void styleAs(int entry) {
    engine::RenderSettings::of(world).fogColor = scene::palettes::fogColors()[entry];
    parts.light->color = scene::palettes::lightColors()[entry];
    runFrames(1);
  }

  engine::Image& image(const char* element) {
    for (const auto& object : parts.skyElements) {
      if (object->name == element) return *object->getComponentsInChildren<engine::Image>(true).front();
    }
    ADD_FAILURE() << "no sky element " << element;
    return *parts.headerGradiant;
  }
};

float warmth(const Color& c) { return c.r - c.b; }
float brightness(const Color& c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

TEST_F(SkyBackdropTest, TheClearColourBehindTheSkyIsTheFogColourOfEveryFrame) {
  build();
  for (int entry : {16, 6, 0}) {
    styleAs(entry);
    const Color& background = parts.camera->backgroundColor;
    const Color& fog = scene::palettes::fogColors()[entry];
    EXPECT_FLOAT_EQ(background.r, fog.r) << entry;
    EXPECT_FLOAT_EQ(background.g, fog.g) << entry;
    EXPECT_FLOAT_EQ(background.b, fog.b) << entry;
  }
}

TEST_F(SkyBackdropTest, StarsShineAtNightAndAreLostByDayWhileTheSunDimsAtNight) {
  build();
  styleAs(16);
  const float starsByDay = image("Stars").color.a;
  const float sunByDay = image("Sun").color.a;
  styleAs(0);
  EXPECT_LT(starsByDay, 0.1f);
  EXPECT_GT(image("Stars").color.a, 0.9f);
  EXPECT_LT(image("Sun").color.a, sunByDay);
  EXPECT_GT(image("Moon").color.a, 0.9f);
}

TEST_F(SkyBackdropTest, CloudsTakeTheLightStayingWhiteInTheMorningGlowingAtSunsetAndDarkAtNight) {
  build();
  styleAs(16);
  const Color morning = image("Clouds").color;
  styleAs(6);
  const Color sunset = image("Clouds").color;
  styleAs(0);
  const Color night = image("Clouds").color;
  EXPECT_GT(brightness(morning), 0.85f);
  EXPECT_LT(warmth(morning), 0.15f) << "white, not cream";
  EXPECT_GT(warmth(sunset), warmth(morning) + 0.15f);
  EXPECT_LT(brightness(night), brightness(morning) - 0.3f);
}

TEST(SkyDaylightTest, RunsFromNightToDayAlongThePalettesHorizon) {
  const auto& fog = scene::palettes::fogColors();
  EXPECT_FLOAT_EQ(scene::SkyBackdrop::daylight(fog[0]), 0.0f);
  EXPECT_FLOAT_EQ(scene::SkyBackdrop::daylight(fog[16]), 1.0f);
  const float dusk = scene::SkyBackdrop::daylight(fog[3]);
  EXPECT_GT(dusk, 0.2f);
  EXPECT_LT(dusk, 0.8f);
}

}  // namespace
