// The one listener to the stores' committed writes.
#include "engine/data_commits.h"

#include <utility>

namespace engine {
namespace {

std::function<void()>& listener() {
  static std::function<void()> installed;
  return installed;
}

}  // namespace

void noteDataCommitted() {
  if (listener()) listener()();
}

void setDataCommitListener(std::function<void()> listener) { engine::listener() = std::move(listener); }

}  // namespace engine
