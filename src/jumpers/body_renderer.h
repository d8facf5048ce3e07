// BodyRenderer: a jumper's body as one thing that the fun acts show, hide and dress: every drawn part of
// its rig, taken when the jumper is built, so props hung on the jumper later are never dressed or hidden.
#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/mesh_shape.h"

namespace jumpers {

class BodyRenderer : public engine::Component {
 public:
  using Component::Component;

  // Takes the drawn parts under the jumper as they are now, each with its own material (costume, skin,
  // shoes); `costume` is the name that puts them all back, and parts in `shoes` keep theirs whatever the act.
  void capture(const std::string& costume, const std::string& shoes);

  void setVisible(bool visible);
  bool visible() const { return visible_; }
  // Dresses every part but the shoes; the costume's name puts back each part's own material.
  void setMaterial(const std::string& material);
  const std::string& material() const { return material_; }
  const std::string& costume() const { return costume_; }

 private:
  struct Part {
    engine::Handle<engine::MeshShape> shape;
    std::string own;
    bool shoe = false;
  };
  std::vector<Part> parts_;
  std::string costume_;
  std::string material_;
  bool visible_ = true;
};

}  // namespace jumpers
