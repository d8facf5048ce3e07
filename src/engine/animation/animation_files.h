// Reading clip files (<set>.clips.json) and controller files (<name>.controller.json); the format is
// described in assets/animation/README.md. A file is taken whole or rejected whole, with a reason.
#pragma once

#include <memory>
#include <string>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator_controller.h"

namespace engine {

template <class T>
struct Loaded {
  std::shared_ptr<const T> value;  // set when the file was taken, shared by every animator that plays it
  std::string error;               // when rejected: what is wrong, naming the file (and the line, for bad JSON)

  explicit operator bool() const { return value != nullptr; }
};

Loaded<ClipLibrary> loadClipLibrary(const std::string& path);
// The clip files it lists are names of files in the controller file's folder: one that is a path (a
// separator, "." or "..") is left out, unopened, with one log line.
Loaded<AnimatorController> loadAnimatorController(const std::string& path);

}  // namespace engine
