// Opening libcurl by its soname at the first fetch or delivery, and finding its functions.
#include "engine/curl/curl_library.h"

#include <dlfcn.h>

#include <mutex>
#include <string>

#include "engine/log.h"

namespace engine {
namespace {

// The soname of Debian's libcurl (libcurl4), which the build's curl headers come with.
constexpr const char* kCurlSoname = "libcurl.so.4";

template <class Function>
bool find(void* library, Function& function, const char* name) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  if (function == nullptr) Log::debug(std::string("libcurl has no ") + name + ": URLs cannot be fetched");
  return function != nullptr;
}

const CurlLibrary* open() {
  void* library = dlopen(kCurlSoname, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    const char* error = dlerror();
    Log::debug(std::string("libcurl cannot be opened (") + (error ? error : kCurlSoname) +
               "): URLs cannot be fetched and analytics stay in the outbox");
    return nullptr;
  }
  // Kept open for the rest of the run: worker threads may be in a transfer until the game ends.
  static CurlLibrary api;
  const bool complete =
      find(library, api.global_init, "curl_global_init") && find(library, api.easy_init, "curl_easy_init") &&
      find(library, api.easy_cleanup, "curl_easy_cleanup") && find(library, api.easy_reset, "curl_easy_reset") &&
      find(library, api.easy_setopt, "curl_easy_setopt") && find(library, api.easy_getinfo, "curl_easy_getinfo") &&
      find(library, api.easy_perform, "curl_easy_perform") && find(library, api.easy_strerror, "curl_easy_strerror") &&
      find(library, api.free, "curl_free") && find(library, api.slist_append, "curl_slist_append") &&
      find(library, api.slist_free_all, "curl_slist_free_all") && find(library, api.url, "curl_url") &&
      find(library, api.url_cleanup, "curl_url_cleanup") && find(library, api.url_get, "curl_url_get") &&
      find(library, api.url_set, "curl_url_set") && find(library, api.multi_init, "curl_multi_init") &&
      find(library, api.multi_cleanup, "curl_multi_cleanup") &&
      find(library, api.multi_add_handle, "curl_multi_add_handle") &&
      find(library, api.multi_remove_handle, "curl_multi_remove_handle") &&
      find(library, api.multi_perform, "curl_multi_perform") && find(library, api.multi_poll, "curl_multi_poll") &&
      find(library, api.multi_info_read, "curl_multi_info_read") &&
      find(library, api.multi_wakeup, "curl_multi_wakeup");
  if (!complete || api.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) return nullptr;
  return &api;
}

}  // namespace

const CurlLibrary* curlLibrary() {
  static std::once_flag once;
  static const CurlLibrary* library = nullptr;
  std::call_once(once, [] { library = open(); });
  return library;
}

}  // namespace engine
