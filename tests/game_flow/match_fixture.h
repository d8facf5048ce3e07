// A match fixture: the game's own match interface and director (buildMatch) and the real level
// configuration reading the real level files, around quiet stand-ins for the scenery and the jumpers: the
// jumpers' behaviours are switched off, so a test decides when they stand on the see-saw and what they scored.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/analytics/analytics.h"
#include "engine/animation/animator.h"
#include "engine/input/scripted_input.h"
#include "engine/ui/button_script.h"
#include "game_flow/game_manager.h"
#include "jumpers/ai_manager.h"
#include "jumpers/player_manager.h"
#include "jumpers/win_motion_controller.h"
#include "scene/match/match_scene.h"
#include "support/test_world.h"

namespace flow_testing {

// Keeps every event the game reports, with its parameters, and counts the flushes.
struct RecordedEvent {
  std::string name;
  engine::AnalyticsParameters parameters;
  bool flushed = false;

  int intValue(const std::string& key) const;
  std::string stringValue(const std::string& key) const;
  std::vector<std::string> keys() const;
};

class RecordingAnalytics : public engine::Analytics {
 public:
  explicit RecordingAnalytics(std::shared_ptr<std::vector<RecordedEvent>> events) : events_(std::move(events)) {}
  void reportEvent(const std::string& name, engine::AnalyticsParameters parameters) override;
  void flush() override;

 private:
  std::shared_ptr<std::vector<RecordedEvent>> events_;
};

class MatchTest : public testing_support::WorldTest {
 protected:
  MatchTest();
  ~MatchTest() override;

  // Builds the scene at the level and runs frames until the level configuration has opened its gate.
  void startAt(int level);
  // Presses a shown button by its object name now, as a click would; fails the test if none is usable.
  void press(const std::string& buttonName);
  // Runs frames until the world has reloaded its scene and the new director has started.
  void runThroughReload();

  // Ends the match by time with these hidden scores: both jumpers stand on the see-saw, the clock has run
  // out, and one frame lets the director notice.
  void endByTime(int playerHiddenScore, int aiHiddenScore);

  game_flow::GameManager& director() const;
  jumpers::PlayerManager& player() const;
  jumpers::AIManager& ai() const;
  bool shown(const std::string& objectName) const;
  std::string textOf(const std::string& objectName) const;
  // Events of that name, in the order reported.
  std::vector<RecordedEvent> eventsNamed(const std::string& name) const;

  // Presses the key in the next frame, and runs that frame.
  void tapKey(engine::Key key);

  std::shared_ptr<std::vector<RecordedEvent>> events = std::make_shared<std::vector<RecordedEvent>>();
  // The finger and the keyboard: nobody touches them unless a test adds to the script.
  engine::ScriptedInput* input = nullptr;
  engine::ButtonScript* buttons = nullptr;
  scene::MatchParts match;
};

}  // namespace flow_testing
