// Sound in the page. Browsers start an audio context suspended until the player touches the page, and resume
// it only from an input event that counts as the player's: a click, a key, a touch that ends (touchend,
// pointerup), never touchstart, which is all emscripten's OpenAL listens for, once, so that on a phone its
// context would stay silent. The game's context is resumed from each such event while it is not running.
//
// Hooks for the page's tests: the log line "Sound started on the first touch" (or "Sound was running before
// the first touch", where the browser lets pages play at once), and Module.seesawSoundState(), the state of
// OpenAL's audio context: "suspended", "running", "closed", or "none" before the game opens it.
#pragma once

namespace engine::web {

// Starts listening for the player's first touch, click or key; once per program.
void startSoundOnFirstTouch();

}  // namespace engine::web
