// emscripten_fetch behind a handle that can be cancelled. Closing a fetch still in flight does not stop its
// XMLHttpRequest in this emscripten (3.1.6), whose answer would then be written into the freed fetch: a fetch
// is closed only once it has ended, and cancelling only forgets its answer.
#include "engine/web/web_fetch.h"

#include <emscripten.h>
#include <emscripten/fetch.h>

#include <cstring>

// 0 when the URL can be fetched, 1 without XMLHttpRequest, 2 for a URL it would throw at (open() throws
// through emscripten_fetch, and a player may type any URL).
EM_JS(int, seesaw_fetch_refusal, (const char* url), {
  if (typeof XMLHttpRequest == 'undefined') return 1;
  try {
    new URL(UTF8ToString(url), typeof location == 'object' ? location.href : undefined);
  } catch (e) {
    return 2;
  }
  return 0;
});

namespace engine::web {
namespace {

// What the fetch's callbacks reach: it lives until the fetch has ended, however long the handle lives.
struct Transfer final : FetchHandle {
  std::function<void(FetchAnswer)> answered;
  // The header lines as emscripten_fetch takes them (names and values in turn, then a null), which it copies.
  std::vector<const char*> headerPointers;

  void cancel() override { answered = nullptr; }
};

void ended(emscripten_fetch_t* fetch) {
  // The fetch's user data holds the transfer alive; taken back here, it goes once this call ends.
  std::unique_ptr<std::shared_ptr<Transfer>> held(static_cast<std::shared_ptr<Transfer>*>(fetch->userData));
  std::function<void(FetchAnswer)> answered = std::move((*held)->answered);
  FetchAnswer answer;
  // An unanswered fetch reports status 0, an aborted one (unsigned short)-1.
  answer.status = fetch->status == 0xFFFF ? 0 : fetch->status;
  if (fetch->data && fetch->numBytes > 0) answer.body.assign(fetch->data, static_cast<size_t>(fetch->numBytes));
  emscripten_fetch_close(fetch);
  if (answered) answered(std::move(answer));
}

}  // namespace

FetchStart startFetch(const FetchRequest& request, std::function<void(FetchAnswer)> answered) {
  switch (seesaw_fetch_refusal(request.url.c_str())) {
    case 1:
      return {nullptr, "fetching from a URL is not available under node.js"};
    case 2:
      return {nullptr, "it is not a URL"};
    default:
      break;
  }
  auto transfer = std::make_shared<Transfer>();
  transfer->answered = std::move(answered);
  for (const auto& [name, value] : request.headers) {
    transfer->headerPointers.push_back(name.c_str());
    transfer->headerPointers.push_back(value.c_str());
  }
  transfer->headerPointers.push_back(nullptr);

  emscripten_fetch_attr_t attributes;
  emscripten_fetch_attr_init(&attributes);
  std::strncpy(attributes.requestMethod, request.method.c_str(), sizeof attributes.requestMethod - 1);
  // Into memory, straight from the network: never from or into emscripten's IndexedDB cache of fetches.
  attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY | EMSCRIPTEN_FETCH_REPLACE;
  attributes.timeoutMSecs = static_cast<unsigned>(request.timeout.count());
  attributes.requestHeaders = transfer->headerPointers.data();
  // Read when the request is sent, inside emscripten_fetch.
  attributes.requestData = request.body.empty() ? nullptr : request.body.data();
  attributes.requestDataSize = request.body.size();
  attributes.onsuccess = ended;
  attributes.onerror = ended;
  attributes.userData = new std::shared_ptr<Transfer>(transfer);
  if (emscripten_fetch(&attributes, request.url.c_str()) == nullptr) {
    delete static_cast<std::shared_ptr<Transfer>*>(attributes.userData);
    return {nullptr, "the request could not be made"};
  }
  return {transfer, ""};
}

}  // namespace engine::web
