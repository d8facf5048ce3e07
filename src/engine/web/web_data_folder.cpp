// The data folder's load from IndexedDB, and its saves: timed by the save schedule, started by IDBFS's side
// in engine/web/library_web_data_folder.js.
#include "engine/web/web_data_folder.h"

#include <emscripten/eventloop.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/data_commits.h"
#include "engine/log.h"
#include "engine/save_schedule.h"
#include "engine/web/web_page.h"

extern "C" {
void seesaw_data_folder_load(const char* path, void (*callback)(void*, char*, int), void* user);
int seesaw_data_folder_save(void (*callback)(void*, char*), void* user);
void seesaw_data_folder_expose(int (*saved)());
}

namespace engine::web {
namespace {

using Clock = SaveSchedule::Clock;

// Saves begin at least this far apart: a committed write is saved once its frame has ended, unless a save
// began less than this ago, and a burst of writes at a match's end goes in one or two saves.
constexpr std::chrono::milliseconds kSaveSpacing{250};
// A save that failed (a full quota fails each one alike) is tried again after this, or at the next hiding.
constexpr std::chrono::seconds kRetryDelay{5};

struct DataFolder {
  bool loaded = false;  // mounted and read in: saves have somewhere to go
  SaveSchedule schedule{kSaveSpacing, kRetryDelay};
  bool timerSet = false;
  bool failureTold = false;
  // Called once each save under way has ended, for the end of the program.
  std::vector<std::function<void()>> afterSaves;
};

DataFolder& folder() {
  static DataFolder state;
  return state;
}

// Takes the text the JavaScript side allocated for an error; empty for none.
std::string takeError(char* error) {
  if (!error) return {};
  std::string text = error;
  std::free(error);
  return text;
}

void setTimer();

// A save has ended, with an empty problem when IndexedDB has taken it.
void saveEnded(const std::string& problem) {
  DataFolder& state = folder();
  if (problem.empty()) {
    state.failureTold = false;
    Log::debug("Saved to IndexedDB");
  } else if (!state.failureTold) {
    state.failureTold = true;
    Log::debug("Cannot save to IndexedDB (" + problem + "): progress is kept in this tab and tried again");
  }
  if (state.schedule.finished(problem.empty(), Clock::now())) setTimer();
  if (state.schedule.saved()) {
    auto waiting = std::move(state.afterSaves);
    state.afterSaves.clear();
    for (auto& then : waiting) then();
  }
}

void saved(void* /*user*/, char* error) { saveEnded(takeError(error)); }

// Starts the save the schedule has just taken.
void startSave() {
  if (seesaw_data_folder_save(saved, nullptr) == 0) saveEnded("its database is not open");
}

void timerFired(void* /*user*/) {
  DataFolder& state = folder();
  state.timerSet = false;
  if (state.schedule.takeDue(Clock::now())) {
    startSave();
  } else if (state.schedule.waiting()) {
    setTimer();
  }
}

void setTimer() {
  DataFolder& state = folder();
  if (state.timerSet) return;
  const auto wait = std::chrono::duration<double, std::milli>(state.schedule.due() - Clock::now()).count();
  emscripten_set_timeout(timerFired, wait > 0.0 ? wait : 0.0, nullptr);
  state.timerSet = true;
}

void written() {
  DataFolder& state = folder();
  if (state.schedule.written(Clock::now())) setTimer();
}

int everythingSaved() {
  const DataFolder& state = folder();
  return state.loaded && state.schedule.saved() ? 1 : 0;
}

void folderLoaded(void* user, char* error, int taken) {
  const std::unique_ptr<std::function<void()>> loaded(static_cast<std::function<void()>*>(user));
  const std::string problem = takeError(error);
  DataFolder& state = folder();
  if (taken) {
    Log::debug("Seesaw Duel cannot start: " + problem + "; close it to play here");
    endProgram(1);
    return;
  }
  if (problem.empty()) {
    state.loaded = true;
    Log::debug("The data folder is read in from IndexedDB");
    setDataCommitListener(written);
    watchPage();
  } else {
    Log::debug("Cannot read the data folder from IndexedDB (" + problem +
               "): the game starts afresh, and its progress lasts as long as this tab");
  }
  (*loaded)();
}

}  // namespace

void loadDataFolder(const std::filesystem::path& path, std::function<void()> loaded) {
  seesaw_data_folder_expose(everythingSaved);
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(path, error);
  seesaw_data_folder_load((error ? path : absolute).c_str(), folderLoaded,
                          new std::function<void()>(std::move(loaded)));
}

void saveDataFolderNow() {
  DataFolder& state = folder();
  if (state.loaded && state.schedule.takeNow(Clock::now())) startSave();
}

void saveDataFolderAtTheEnd(std::function<void()> saved) {
  DataFolder& state = folder();
  if (!state.loaded) {
    saved();
    return;
  }
  state.afterSaves.push_back(std::move(saved));
  state.schedule.takeAll(Clock::now());
  startSave();
}

}  // namespace engine::web
