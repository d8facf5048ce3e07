// The data folder in the page, kept in IndexedDB: the browser's files live in memory and go with the tab, so
// the folder is mounted on IDBFS and read in before the game opens its stores, and every committed write
// (engine/data_commits.h) is saved there once the frame that made it has ended (engine/save_schedule.h), and
// at once when the page goes out of sight or is closed.
//
// Saving: one IndexedDB readwrite transaction that puts every file of the folder and deletes what has gone
// from it, created within the call that asks for the save. IDBFS's own FS.syncfs(false) first reads what
// IndexedDB holds and writes in a later callback, which a page being closed never runs. The files are a few
// kilobytes each. Transactions on one store take effect in the order they were made, so a later save never
// loses to an earlier one still under way.
//
// Hooks for the page's tests: the log lines "Saved to IndexedDB" after each save and "Cannot save to
// IndexedDB (...)" once for a failure; Module.seesawSaved() is true once every committed write is in
// IndexedDB and no save is under way (never where the folder could not be read in).
#pragma once

#include <filesystem>
#include <functional>

namespace engine::web {

// Mounts `folder` (made absolute) on IndexedDB and reads in the files it holds there, then calls `loaded`,
// from the page's event loop: the game's first frame must wait for it. A folder that cannot be read in (no
// IndexedDB, as in some private windows) is said in one log line; the game then starts on an empty folder
// whose progress lasts as long as the tab. One tab of a browser at a time has the folder, as one copy of the
// game natively: a second tab says so in one log line ("Seesaw Duel cannot start: another tab of this
// browser has the game open; ...") and the program ends with status 1 without calling `loaded`. Once per
// program.
void loadDataFolder(const std::filesystem::path& folder, std::function<void()> loaded);

// Saves now what waits to be saved (the page is going out of sight); nothing when nothing waits.
void saveDataFolderNow();

// Saves the whole folder (the stores are closed, which changes their files without a commit) and then calls
// `saved`, whether the save worked or not; at once without a loaded folder.
void saveDataFolderAtTheEnd(std::function<void()> saved);

}  // namespace engine::web
