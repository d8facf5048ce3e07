// The settings store kept in memory only: what tests install, and what the game falls back to when the
// settings file cannot be created (progress then lasts until the app quits).
#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>

#include "engine/settings_store.h"

namespace engine {

class MemorySettingsStore final : public SettingsStore {
 public:
  int getInt(std::string_view key, int defaultValue) const override;
  std::string getString(std::string_view key, const std::string& defaultValue) const override;
  bool hasKey(std::string_view key) const override;
  void setInt(std::string_view key, int value) override;
  void setString(std::string_view key, const std::string& value) override;
  std::vector<SettingsEntry> entries() const override;

 private:
  // A key holds one value of one type; writing the other type replaces it.
  std::map<std::string, std::variant<int, std::string>, std::less<>> values_;
};

}  // namespace engine
