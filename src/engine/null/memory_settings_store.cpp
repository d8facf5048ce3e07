// The in-memory settings store: a map from key to an int or a string.
#include "engine/null/memory_settings_store.h"

namespace engine {

// Settings sit in one map sorted by key, whose values are either an int or a string. A getter
// falls back to the caller's default when the key is missing and also when it holds the other
// type. Setters replace value and type together.
int MemorySettingsStore::getInt(std::string_view key, int defaultValue) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  const int* value = std::get_if<int>(&it->second);
  return value ? *value : defaultValue;
}

std::string MemorySettingsStore::getString(std::string_view key, const std::string& defaultValue) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  const std::string* value = std::get_if<std::string>(&it->second);
  return value ? *value : defaultValue;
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
