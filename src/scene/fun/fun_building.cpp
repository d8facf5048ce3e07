// Adding the parts and motions of a prop.
#include "scene/fun/fun_building.h"

#include "engine/world.h"
#include "scene/fun/flapper.h"
#include "scene/fun/follow_bone.h"

namespace scene::fun_building {

// Small builders for props: propRoot makes the tagged top object, joint and shape hang parts below
// it, and follow and flap add the components that move them. The object builders return what they
// made by reference, so a caller can nest further parts or motions on it.
engine::GameObject& propRoot(engine::World& world, const std::string& name) {
  engine::GameObject& root = world.createObject(name);
  root.tag = kFunTag;
  return root;
}

engine::GameObject& joint(engine::GameObject& parent, const std::string& name, engine::Vector3 at) {
  engine::GameObject& object = parent.world().createObject(name, &parent);
  object.transform().localPosition = at;
  return object;
}

engine::GameObject& shape(engine::GameObject& parent, const std::string& name, engine::Vector3 at,
                          engine::Primitive primitive, engine::Vector3 size, const std::string& material) {
  // A joint with a mesh on it, so further parts can hang from a shape too.
  engine::GameObject& object = joint(parent, name, at);
  object.addComponent<engine::MeshShape>(primitive, size, material);
  return object;
}

void follow(engine::GameObject& prop, const char* bone, engine::Vector3 offset, engine::Vector3 tilt) {
  auto& follower = prop.addComponent<FollowBone>();
  follower.boneName = bone;
  follower.offset = offset;
  follower.eulerOffset = tilt;
}

void flap(engine::GameObject& part, engine::Vector3 axis, float base, float amplitude, float beats, float phase) {
  auto& flapper = part.addComponent<Flapper>();
  // Any length but zero will do, as Flapper normalizes it.
  flapper.axis = axis;
  flapper.baseDegrees = base;
  flapper.amplitudeDegrees = amplitude;
  flapper.beatsPerSecond = beats;
  // A phase of 0.5 swings opposite to a phase of 0 about the same middle.
  flapper.phase = phase;
}

}  // namespace scene::fun_building
