// The libcurl web client: fetches level files and other text from http://, https:// and file:// URLs
// beside the frame loop, for an asset folder given as a URL.
#pragma once

#include <memory>

#include "engine/files.h"

namespace engine {

// get() returns at once; the transfer runs on one of a few worker threads and completes the request
// there. A request fails (non-empty error) on a transport error, on HTTP status 400 or above ("HTTP 404
// from <url>"; its text is then the body the server sent) and for any other scheme. Every error names
// the URL. Destroying the client cancels transfers in flight, completes every unfinished request with
// an error and joins its threads before returning.
std::unique_ptr<WebClient> makeCurlWebClient();

}  // namespace engine
