// engine::bit_cast, a value's bytes read as another type of the same size: std::bit_cast where the
// standard library has it, and the same done by a copy in the browser build, whose libc++ 13 lacks it.
#pragma once

#include <bit>

#if defined(__cpp_lib_bit_cast)
namespace engine {
using std::bit_cast;
}  // namespace engine
#else
#include <cstring>
#include <type_traits>
namespace engine {
template <class To, class From>
To bit_cast(const From& from) noexcept {
  static_assert(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> && std::is_trivially_copyable_v<From>,
                "bit_cast reads the bytes of one trivially copyable value as another of the same size");
  To to;
  std::memcpy(&to, &from, sizeof(To));
  return to;
}
}  // namespace engine
#endif
