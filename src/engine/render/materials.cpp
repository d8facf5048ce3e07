// The material table and its one complaint per unknown name.
#include "engine/render/materials.h"

#include "engine/log.h"
#include "engine/render/render_scene.h"
#include "engine/world.h"

namespace engine {

Materials& Materials::current() { return of(World::current()); }

Materials& Materials::of(World& world) { return RenderScene::of(world).materials; }

// Redefining a name assigns into the existing entry, so a reference handed out earlier by get()
// shows the new material.
void Materials::define(const std::string& name, Material material) { byName_[name] = std::move(material); }

bool Materials::has(std::string_view name) const { return byName_.find(std::string(name)) != byName_.end(); }

const Material& Materials::get(std::string_view name) {
  const std::string key(name);
  auto found = byName_.find(key);
  if (found != byName_.end()) return found->second;
  // The insert succeeds only the first time a name is missed, which keeps a shape drawn every
  // frame from filling the log.
  if (reportedMissing_.insert(key).second) Log::debug("Material \"" + key + "\" is not defined: drawn magenta");
  return missing_;
}

}  // namespace engine
