// Pieces of the names parametrized tests are listed under: letters, digits and underscores only, the same at
// every build (`ctest -R NAME` and a failure both read them).
#pragma once

#include <cstdio>
#include <string>

namespace testing_support {

// A whole number as a name's piece: "7", "Minus7".
inline std::string numberName(long long value) {
  return value < 0 ? "Minus" + std::to_string(-value) : std::to_string(value);
}

// A number with a fraction as a name's piece, to 3 significant digits: "0_25", "Minus12_5", "40".
inline std::string decimalName(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3g", value < 0 ? -value : value);
  std::string name = value < 0 ? "Minus" : "";
  for (const char* c = text; *c != '\0'; ++c) name += *c == '.' ? '_' : *c;
  return name;
}

}  // namespace testing_support
