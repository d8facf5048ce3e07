// The stores' word that the data folder has taken a committed write (a setting saved, an analytics event
// stored or settled), for a build whose data folder lives in memory and is copied to lasting storage: the
// browser's, which saves it to IndexedDB soon after. Natively the file is on disk once committed, and no one
// listens.
#pragma once

#include <functional>

namespace engine {

// Called by a store after each write it has committed, never for a read or a write that failed.
void noteDataCommitted();

// Replaces the listener that noteDataCommitted calls (nullptr: none).
void setDataCommitListener(std::function<void()> listener);

}  // namespace engine
