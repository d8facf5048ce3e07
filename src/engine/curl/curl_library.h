// libcurl, opened the first time the game fetches a URL or posts an analytics event instead of linked:
// linked, it brings some thirty libraries (TLS, Kerberos, LDAP, SSH) and their start-up work into every
// run, about 5 ms of a start and 7 MB of memory, though a run without a URL never calls it.
#pragma once

#include <curl/curl.h>

namespace engine {

// The functions of libcurl the game calls, by the names libcurl gives them without "curl_".
struct CurlLibrary {
  decltype(&::curl_global_init) global_init;
  decltype(&::curl_easy_init) easy_init;
  decltype(&::curl_easy_cleanup) easy_cleanup;
  decltype(&::curl_easy_reset) easy_reset;
  decltype(&::curl_easy_setopt) easy_setopt;
  decltype(&::curl_easy_getinfo) easy_getinfo;
  decltype(&::curl_easy_perform) easy_perform;
  decltype(&::curl_easy_strerror) easy_strerror;
  decltype(&::curl_free) free;
  decltype(&::curl_slist_append) slist_append;
  decltype(&::curl_slist_free_all) slist_free_all;
  decltype(&::curl_url) url;
  decltype(&::curl_url_cleanup) url_cleanup;
  decltype(&::curl_url_get) url_get;
  decltype(&::curl_url_set) url_set;
  decltype(&::curl_multi_init) multi_init;
  decltype(&::curl_multi_cleanup) multi_cleanup;
  decltype(&::curl_multi_add_handle) multi_add_handle;
  decltype(&::curl_multi_remove_handle) multi_remove_handle;
  decltype(&::curl_multi_perform) multi_perform;
  decltype(&::curl_multi_poll) multi_poll;
  decltype(&::curl_multi_info_read) multi_info_read;
  decltype(&::curl_multi_wakeup) multi_wakeup;
};

// libcurl, opened and initialised by the first call from any thread; nullptr when it cannot be opened or
// lacks a function (logged once), and then every fetch and delivery fails saying libcurl did not start.
const CurlLibrary* curlLibrary();

}  // namespace engine
