// Building the twins from the acrobat rig and the penguin from primitives (sizes in fun_values.h).
#include "scene/fun/fun_creatures.h"

#include <utility>

#include "engine/animation/animator.h"
#include "engine/world.h"
#include "scene/fun/face_camera.h"
#include "scene/fun/fun_building.h"
#include "scene/fun/fun_values.h"
#include "scene/fun/twin_dance.h"
#include "scene/jumpers/acrobat_rig.h"

namespace scene {
namespace {

namespace fv = fun_values;
namespace fb = fun_building;
using engine::GameObject;
using engine::Primitive;
using engine::Vector3;

// The penguin's right-hand flipper, or its mirror image.
void flipper(GameObject& body, float side) {
  // Everything right-handed hangs under this joint, so the flipper is built once and the scale
  // below makes the other one.
  GameObject& mirror = fb::joint(body, side < 0.0f ? "Flipper L" : "Flipper R", Vector3(0.0f));
  // `side` must be 1 or -1. At -1 the x axis is reflected, so the shoulder lands on the left and
  // its swing is mirrored too: both flippers lift outwards together.
  mirror.transform().localScale = {side, 1.0f, 1.0f};
  GameObject& shoulder = fb::joint(mirror, "Shoulder", {fv::kPenguinBody.x / 2.0f - 0.02f, 1.08f, 0.0f});
  fb::flap(shoulder, {0.0f, 0.0f, 1.0f}, fv::kFlipperRaise, fv::kFlipperBeat, fv::kFlipperBeats);
  // Hung half its own length below the shoulder, so it swings from its top end and not about its
  // middle.
  fb::shape(shoulder, "Flipper", {0.05f, -fv::kFlipper.y / 2.0f, 0.0f}, Primitive::Sphere, fv::kFlipper,
            fb::kPenguinBlack);
}

}  // namespace

// Both twins hang under one root that faces the camera, so they turn as a pair about the point
// midway between them, not each on its own spot.
GameObject& buildTwins(engine::World& world, std::shared_ptr<const engine::AnimatorController> controller,
                       const std::string& costumeMaterial, const std::string& danceState) {
  GameObject& twins = fb::propRoot(world, "Characters");
  twins.addComponent<FaceCamera>();
  for (const float side : {-1.0f, 1.0f}) {
    // The rig alone, without the jumper's body and colliders: a twin must neither fall from its place nor
    // touch a booster, and the act moves the jumper that carries it.
    GameObject& twin = buildAcrobatRig(world, side < 0.0f ? "Twin L" : "Twin R", costumeMaterial);
    twin.transform().setParent(&twins.transform(), false);
    twin.transform().localPosition = {side * fv::kTwinApart, 0.0f, 0.0f};
    twin.transform().localScale = Vector3(fv::kTwinScale);
    auto& dance = twin.addComponent<TwinDance>();
    // The controller is passed on without a move because the second turn of the loop needs it
    // again; each twin has an Animator of its own.
    dance.anim = twin.addComponent<engine::Animator>(controller);
    dance.state = danceState;
  }
  return twins;
}

// The root turns to the camera while the joint under it rocks, which keeps the two rotations on
// separate transforms. All the visible parts hang from the rocking joint, whose pivot lies on the
// ground between the feet.
GameObject& buildPenguin(engine::World& world) {
  GameObject& penguin = fb::propRoot(world, "Penguin");
  penguin.addComponent<FaceCamera>();
  GameObject& body = fb::joint(penguin, "Waddle", Vector3(0.0f));
  fb::flap(body, {0.0f, 0.0f, 1.0f}, 0.0f, fv::kWaddle, fv::kWaddleBeats);

  // Heights of the centres above the ground, not lengths. The belly follows the trunk, and the
  // face, eyes and beak follow the head, but the shoulders in flipper() have a fixed height.
  const float trunk = fv::kPenguinBodyHeight;
  const float head = fv::kPenguinHeadHeight;
  fb::shape(body, "Body", {0.0f, trunk, 0.0f}, Primitive::Sphere, fv::kPenguinBody, fb::kPenguinBlack);
  // Sets the belly's front 0.04 ahead of the body's, or the black would cover the white. Were the
  // body 0.6 deep and the belly 0.4, its centre would be at 0.3 - 0.2 + 0.04 = 0.14 and its front
  // at 0.34, against 0.3.
  fb::shape(body, "Belly", {0.0f, trunk - 0.08f, fv::kPenguinBody.z / 2.0f - fv::kPenguinBelly.z / 2.0f + 0.04f},
            Primitive::Sphere, fv::kPenguinBelly, fb::kPenguinWhite);
  fb::shape(body, "Head", {0.0f, head, 0.02f}, Primitive::Sphere, fv::kPenguinHead, fb::kPenguinBlack);
  fb::shape(body, "Face", {0.0f, head - 0.03f, 0.18f}, Primitive::Sphere, fv::kPenguinFace, fb::kPenguinWhite);
  for (const float side : {-1.0f, 1.0f}) {
    GameObject& eye = fb::shape(body, "Eye", {side * 0.09f, head + 0.05f, 0.31f}, Primitive::Sphere,
                                Vector3(fv::kPenguinEye), fb::kPenguinBlack);
    // The sign runs against `side`, so each glint sits towards the beak.
    fb::shape(eye, "Glint", {side * -0.012f, 0.015f, 0.035f}, Primitive::Sphere, Vector3(0.028f), fb::kPenguinWhite);
    // Raised by half its height, so the sole rests on the root's origin.
    fb::shape(body, "Foot", {side * 0.17f, fv::kPenguinFoot.y / 2.0f, 0.16f}, Primitive::Sphere, fv::kPenguinFoot,
              fb::kPenguinOrange);
    flipper(body, side);
  }
  fb::shape(body, "Beak", {0.0f, head - 0.06f, 0.38f}, Primitive::Sphere, fv::kPenguinBeak, fb::kPenguinOrange);
  return penguin;
}

}  // namespace scene
