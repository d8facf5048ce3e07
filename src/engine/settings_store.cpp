// The one settings store the game talks to, installed at start-up.
#include "engine/settings_store.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace engine {
namespace {

std::unique_ptr<SettingsStore>& current() {
  static std::unique_ptr<SettingsStore> store;
  return store;
}

}  // namespace

std::optional<int> numberOfText(std::string_view text) {
  const auto isSpace = [](char c) { return c == ' ' || c == '\t'; };
  size_t at = 0;
  while (at < text.size() && isSpace(text[at])) ++at;
  const bool negative = at < text.size() && text[at] == '-';
  if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
  // The whole part, in 64 bits and held at the first value past 32 bits, so any number of digits saturates.
  constexpr long long kPastInt = static_cast<long long>(std::numeric_limits<int>::max()) + 2;
  long long whole = 0;
  size_t digits = 0;
  for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at, ++digits) {
    whole = std::min(whole * 10 + (text[at] - '0'), kPastInt);
  }
  if (at < text.size() && text[at] == '.') {
    for (++at; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) ++digits;
  }
  while (at < text.size() && isSpace(text[at])) ++at;
  if (digits == 0 || at != text.size()) return std::nullopt;
  const long long value = negative ? -whole : whole;
  return static_cast<int>(
      std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

SettingsStore& settings() {
  if (!current()) {
    // A programmer error: the app and every test install a store before the game reads one.
    std::fputs("settings() called before a settings store was installed\n", stderr);
    std::abort();
  }
  return *current();
}

void installSettings(std::unique_ptr<SettingsStore> store) { current() = std::move(store); }

}  // namespace engine
