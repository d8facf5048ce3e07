// The in-memory settings store: a map from key to an int or a string, each read as the other type where it can be.
#include "engine/null/memory_settings_store.h"

#include <string>

namespace engine {

int MemorySettingsStore::getInt(std::string_view key, int defaultValue) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  if (const int* value = std::get_if<int>(&it->second)) return *value;
  return numberOfText(std::get<std::string>(it->second)).value_or(defaultValue);
}

std::string MemorySettingsStore::getString(std::string_view key, const std::string& defaultValue) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  if (const std::string* value = std::get_if<std::string>(&it->second)) return *value;
  return std::to_string(std::get<int>(it->second));
}

// True whatever type is stored, so a getter of the other type can still return its default.
bool MemorySettingsStore::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void MemorySettingsStore::setInt(std::string_view key, int value) { values_.insert_or_assign(std::string(key), value); }

void MemorySettingsStore::setString(std::string_view key, const std::string& value) {
  values_.insert_or_assign(std::string(key), value);
}

std::vector<SettingsEntry> MemorySettingsStore::entries() const {
  std::vector<SettingsEntry> listed;
  // Entries come out in key order.
  for (const auto& [key, value] : values_) listed.push_back({key, value});
  return listed;
}

}  // namespace engine
