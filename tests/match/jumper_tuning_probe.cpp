/*
 * Plays the level in PROBE_LEVEL once for each seed from 1 to PROBE_SEEDS, 10 by default, and
 * prints one result line per match; without PROBE_LEVEL it skips.
 */
#include <gtest/gtest.h>
#include <cstdio>
#include <cstdlib>
#include "engine/null/memory_settings_store.h"
#include "engine/settings_store.h"
#include "match/jumper_match_harness.h"
TEST(Probe, Run) {
  const char* levelText = std::getenv("PROBE_LEVEL");
  const char* modeText = std::getenv("PROBE_MODE");
  const char* countText = std::getenv("PROBE_SEEDS");
  if (!levelText) GTEST_SKIP();
  for (int seed = 1; seed <= std::atoi(countText ? countText : "10"); ++seed) {
    // A new store keeps one match's unlocks out of the next.
    engine::installSettings(std::make_unique<engine::MemorySettingsStore>());
    auto r = match_testing::playJumperMatch(std::atoi(levelText), modeText ? modeText : "careful", seed, std::getenv("PROBE_ASSETS") ? std::getenv("PROBE_ASSETS") : SEESAW_SOURCE_ASSETS);
    // "aiFail 1@4" means that the AI crashed on its fourth jump, "0@0" that it did not.
    std::printf("level %d seed %d %s player %d ai %d jumps %d/%d aiFail %d@%d t %.1f\n", r.level, seed, r.outcome.c_str(),
                r.playerHiddenScore, r.aiHiddenScore, r.playerJumps, r.aiJumps, r.aiFailed, r.aiCrashJump, r.seconds);
  }
}
