// The page's going out of sight, told to the game and then to the data folder; the end of the program.
#include "engine/web/web_page.h"

#include <emscripten.h>

#include <utility>

#include "engine/log.h"
#include "engine/web/web_data_folder.h"

extern "C" {
int seesaw_in_page();
void seesaw_watch_page(void (*callback)());
}

namespace engine::web {
namespace {

std::function<void()>& hiddenListener() {
  static std::function<void()> listener;
  return listener;
}

void pageHidden() {
  // The game first (its pause writes to the store), then the save, which takes that in.
  if (hiddenListener()) hiddenListener()();
  saveDataFolderNow();
}

}  // namespace

bool inPage() { return seesaw_in_page() != 0; }

void watchPage() {
  static bool watching = false;
  if (watching || !inPage()) return;
  seesaw_watch_page(pageHidden);
  watching = true;
}

void setPageHiddenListener(std::function<void()> hidden) {
  watchPage();
  hiddenListener() = std::move(hidden);
}

void endProgram(int status) {
  Log::debug("The game has ended (status " + std::to_string(status) + ")");
  saveDataFolderAtTheEnd([status] { emscripten_force_exit(status); });
}

}  // namespace engine::web
