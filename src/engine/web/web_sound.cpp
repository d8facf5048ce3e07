// Resuming the page's audio context from the player's first touch, click or key.
#include "engine/web/web_sound.h"

#include "engine/log.h"
#include "engine/web/web_page.h"

extern "C" void seesaw_sound_on_first_touch(void (*started)(int resumed));

namespace engine::web {
namespace {

void soundStarted(int resumed) {
  Log::debug(resumed ? "Sound started on the first touch" : "Sound was running before the first touch");
}

}  // namespace

void startSoundOnFirstTouch() {
  static bool listening = false;
  if (listening || !inPage()) return;
  seesaw_sound_on_first_touch(soundStarted);
  listening = true;
}

}  // namespace engine::web
