// Showing, hiding and dressing a jumper's body.
#include "jumpers/body_renderer.h"

#include "engine/game_object.h"

namespace jumpers {

// Records each mesh shape under the jumper with its current material; setVisible and setMaterial
// then walk that list, so they reach no shape until this has run.
void BodyRenderer::capture(const std::string& costume, const std::string& shoes) {
  parts_.clear();
  costume_ = costume;
  material_ = costume;
  for (engine::MeshShape* shape : gameObject().getComponentsInChildren<engine::MeshShape>(true)) {
    parts_.push_back({shape, shape->material, shape->material == shoes});
  }
}

void BodyRenderer::setVisible(bool visible) {
  visible_ = visible;
  for (const Part& part : parts_) {
    if (auto* shape = part.shape.get()) shape->visible = visible;
  }
}

void BodyRenderer::setMaterial(const std::string& material) {
  material_ = material;
  // Body parts can differ in their own materials, so the costume's name restores each recorded one
  // instead of being written to all alike.
  const bool ownLook = material == costume_;
  for (const Part& part : parts_) {
    auto* shape = part.shape.get();
    if (shape == nullptr || part.shoe) continue;
    shape->material = ownLook ? part.own : material;
  }
}

}  // namespace jumpers
