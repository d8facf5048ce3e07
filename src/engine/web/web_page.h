// The page the browser build runs in: whether there is one (the same build runs headless under node.js,
// which has none), the page going out of sight, and the end of the program in it.
#pragma once

#include <functional>

namespace engine::web {

// True in a browser's page, false under node.js.
bool inPage();

// `hidden` runs each time the page goes out of sight (another tab or app, the phone's screen turned off, the
// tab closing: visibilitychange to hidden, pagehide), straight from the page's event, between two frames:
// a hidden page gets no more animation frames, so what the game does on going away must happen here. The
// data folder is saved to IndexedDB after it. One listener; nullptr removes it.
void setPageHiddenListener(std::function<void()> hidden);
// Starts watching the page for it going out of sight, once; the data folder's load calls it, so that its
// saves follow the page whether or not the game listens too.
void watchPage();

// Ends the program with `status` once the data folder is saved (engine/web/web_data_folder.h): the page
// learns it through Module.onExit(status). For a run that ends in the page (--frames, a replay).
void endProgram(int status);

}  // namespace engine::web
