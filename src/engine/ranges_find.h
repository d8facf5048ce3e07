// engine::ranges::find, the first element of a range equal to a value: std::ranges::find where the
// standard library has it, and std::find over the range in the browser build, whose libc++ 13 lacks it.
#pragma once

#include <algorithm>

#if defined(__cpp_lib_ranges)
namespace engine::ranges {
using std::ranges::find;
}  // namespace engine::ranges
#else
#include <iterator>
namespace engine::ranges {
template <class Range, class Value>
auto find(Range&& range, const Value& value) {
  return std::find(std::begin(range), std::end(range), value);
}
}  // namespace engine::ranges
#endif
