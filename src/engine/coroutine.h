// The C++20 coroutine library under one name, engine::coro: the standard <coroutine>, or, in the browser
// build, whose libc++ 13 has it only as <experimental/coroutine>, that one (clang 14 accepts either).
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
namespace engine::coro {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace engine::coro
#else
#include <experimental/coroutine>
namespace engine::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace engine::coro
#endif
