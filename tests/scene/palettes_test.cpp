// The palettes of the times of day: every band looks clearly different from its neighbours, and read from
// the first levels to the last they go from a bright morning through a warm sunset to night.
#include "scene/scenery/palettes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

namespace {

using engine::Color;
using scene::palettes::kEntries;
using scene::palettes::Palette;

struct Named {
  const char* name;
  const Palette& palette;
};

std::vector<Named> allPalettes() {
  return {{"light", scene::palettes::lightColors()},
          {"fog", scene::palettes::fogColors()},
          {"mountain front", scene::palettes::mountainFrontColors()},
          {"mountain back", scene::palettes::mountainBackColors()},
          {"sky gradient", scene::palettes::skyGradientColors()}};
}

// Distance in display colour, 0..1 a channel: 0.05 is about 13 of 255 in one channel.
float distance(const Color& a, const Color& b) { return std::hypot(a.r - b.r, a.g - b.g, a.b - b.b); }
float brightness(const Color& c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }
float warmth(const Color& c) { return c.r - c.b; }

TEST(PalettesTest, EveryEntryIsAnOpaqueDisplayableColour) {
  for (const Named& p : allPalettes()) {
    for (int i = 0; i < kEntries; ++i) {
      const Color& c = p.palette[i];
      for (float channel : {c.r, c.g, c.b}) {
        EXPECT_GE(channel, 0.0f) << p.name << " " << i;
        EXPECT_LE(channel, 1.0f) << p.name << " " << i;
      }
      EXPECT_EQ(c.a, 1.0f) << p.name << " " << i;
    }
  }
}

TEST(PalettesTest, EachBandDiffersClearlyFromTheNextInEveryPaletteAndAboveAllInTheSky) {
  for (int i = 0; i + 1 < kEntries; ++i) {
    float total = 0.0f;
    for (const Named& p : allPalettes()) {
      const float step = distance(p.palette[i], p.palette[i + 1]);
      EXPECT_GE(step, 0.05f) << p.name << " entries " << i << " and " << i + 1;
      total += step;
    }
    // Together the five colours move by at least about 90 of 255: the whole scene visibly changes.
    EXPECT_GE(total, 0.35f) << "entries " << i << " and " << i + 1;
  }
}

TEST(PalettesTest, TheSkyDarkensAtEveryStepFromTheFirstMorningToNight) {
  const Palette& sky = scene::palettes::skyGradientColors();
  for (int i = 0; i + 1 < kEntries; ++i) {
    EXPECT_LT(brightness(sky[i]), brightness(sky[i + 1])) << "entry " << i << " is not darker than entry " << i + 1;
  }
  // The first levels' sky is a clear light blue; night is nearly black.
  EXPECT_GT(sky[16].b, sky[16].r);
  EXPECT_GT(brightness(sky[16]), 0.55f);
  EXPECT_LT(brightness(sky[0]), 0.08f);
}

TEST(PalettesTest, NightIsTheDarkestEntryOfEveryPalette) {
  for (const Named& p : allPalettes()) {
    for (int i = 1; i < kEntries; ++i) {
      EXPECT_LT(brightness(p.palette[0]), brightness(p.palette[i])) << p.name << " entry " << i;
    }
  }
}

TEST(PalettesTest, TheWarmestHorizonAndLightAreInTheSunsetBandsAndMorningAndNightAreCool) {
  // Levels 46 to 65 are entries 7 down to 4: the sun going down.
  for (const Palette* palette : {&scene::palettes::fogColors(), &scene::palettes::lightColors()}) {
    int warmest = 0;
    for (int i = 1; i < kEntries; ++i) {
      if (warmth((*palette)[i]) > warmth((*palette)[warmest])) warmest = i;
    }
    EXPECT_GE(warmest, 4);
    EXPECT_LE(warmest, 7);
  }
  const Palette& fog = scene::palettes::fogColors();
  EXPECT_LT(warmth(fog[16]), 0.0f) << "the morning haze is bluish";
  EXPECT_LT(warmth(fog[0]), 0.0f) << "the night is blue";
}

TEST(PalettesTest, TheBackRangeIsAlwaysHazierThanTheFrontOne) {
  // Further away, nearer the colour of the air.
  const Palette& fog = scene::palettes::fogColors();
  for (int i = 0; i < kEntries; ++i) {
    EXPECT_LT(distance(scene::palettes::mountainBackColors()[i], fog[i]),
              distance(scene::palettes::mountainFrontColors()[i], fog[i]))
        << "entry " << i;
  }
}

TEST(PalettesTest, TheSevenGroundsHaveTheirOwnNamesAndNeighbouringGroundsLookDifferent) {
  const auto& looks = scene::palettes::groundLooks();
  std::set<std::string> names;
  for (const auto& look : looks) names.insert(std::string(look.material));
  EXPECT_EQ(names.size(), looks.size());
  for (size_t i = 0; i + 1 < looks.size(); ++i) {
    EXPECT_GE(distance(looks[i].color, looks[i + 1].color), 0.15f) << looks[i].material << " / " << looks[i + 1].material;
  }
}

}  // namespace
