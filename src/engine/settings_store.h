// The settings store: the game's only persistent state, integer and string values under case-sensitive keys.
// Every write reads back at once and is committed at once, or, while the file is out of reach for a moment, at a
// later frame; no write makes a frame wait. Reads name the default returned while a key is absent.
//
// A value reads as the other type where it can: an integer as its decimal text, and text that spells a decimal
// number as that number (numberOfText). A key written by the game holds the type it is read as, so this matters
// for a store edited by hand or by another program, whose "7" then still reads as level 7.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// One key of the store with its value, as entries() lists them.
struct SettingsEntry {
  std::string key;
  std::variant<int, std::string> value;

  bool operator==(const SettingsEntry&) const = default;
};

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;

  virtual int getInt(std::string_view key, int defaultValue) const = 0;
  virtual std::string getString(std::string_view key, const std::string& defaultValue) const = 0;
  virtual bool hasKey(std::string_view key) const = 0;
  virtual void setInt(std::string_view key, int value) = 0;
  virtual void setString(std::string_view key, const std::string& value) = 0;
  // Every key with its value, in the byte order of the keys: what a match leaves behind, for its state
  // hash, and what a replay starts from.
  virtual std::vector<SettingsEntry> entries() const = 0;
  // Called once a frame (installSettingsSystem): commits the writes that wait for the file, without waiting
  // for it. A store kept in memory has nothing to do.
  virtual void commitWaiting() {}
};

// Text read as an integer: optional spaces, a sign, digits with an optional fraction, spaces; the fraction is
// dropped and a number beyond 32 bits reads as the nearest bound ("7" and " 7.5 " read 7, "-7.5" reads -7,
// "99999999999" the largest int). Nothing for any other text ("", "seven", "7 apples", "1e3", "0x7").
std::optional<int> numberOfText(std::string_view text);

// The store the game reads and writes; the app installs the persisted one, tests an in-memory one.
SettingsStore& settings();
void installSettings(std::unique_ptr<SettingsStore> store);

}  // namespace engine
