// The world fixture shared by the unit tests.
#include "support/test_world.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/null/memory_settings_store.h"
#include "engine/null/null_audio_backend.h"
#include "engine/settings_store.h"

namespace testing_support {

WorldTest::WorldTest() {
  engine::installSettings(std::make_unique<engine::MemorySettingsStore>());
  // Sounds keep their state in the null backend, so tests can read what would be heard.
  engine::installNullAudio(world);
  engine::Log::setConsole([this](std::string_view line) { logLines.emplace_back(line); });
}

WorldTest::~WorldTest() { engine::Log::setConsole(nullptr); }

void WorldTest::runFrames(int count, float frameSeconds) {
  for (int i = 0; i < count; ++i) world.runFrame(frameSeconds);
}

bool WorldTest::logged(const std::string& text) const { return timesLogged(text) > 0; }

int WorldTest::timesLogged(const std::string& text) const {
  return static_cast<int>(std::count_if(logLines.begin(), logLines.end(),
                                        [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}

}  // namespace testing_support
