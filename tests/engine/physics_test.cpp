// Rigid bodies, contacts, triggers and ray tests as the jumpers and boosters rely on them, driven frame by
// frame through the world so that steps, FixedUpdate and notifications come in the game's order.
#include "engine/physics/physics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "support/test_world.h"

namespace {

using engine::BoxCollider;
using engine::CapsuleCollider;
using engine::Collider;
using engine::Collision;
using engine::ForceMode;
using engine::GameObject;
using engine::Physics;
using engine::Rigidbody;
using engine::SphereCollider;
using engine::Vector3;

// Frames are shorter than the 0.02 s physics step that the expected values below are built on. A
// frame therefore runs one step or none, about 50 steps to 60 frames, which is what lets runSteps
// stop on an exact count.
constexpr float kFrame = 1.0f / 60.0f;

// Writes down every notification its object receives, naming the other side.
class ContactLog : public engine::Behaviour {
 public:
  using Behaviour::Behaviour;
  // Notes the event in order and keeps the relative velocity of the latest contact only; an
  // earlier one is overwritten.
  void OnCollisionEnter(const Collision& other) override {
    events.push_back("enter " + other.gameObject().name);
    lastRelativeVelocity = other.relativeVelocity;
  }
  void OnCollisionExit(const Collision& other) override { events.push_back("exit " + other.gameObject().name); }
  void OnTriggerEnter(const Collider& other) override {
    events.push_back("trigger enter " + other.gameObject().name);
    // Only the first collider is kept, as a plain pointer, so its object has to outlive the checks
    // that read it.
    if (!firstEntrant) firstEntrant = &other;
  }
  void OnTriggerExit(const Collider& other) override { events.push_back("trigger exit " + other.gameObject().name); }

  std::vector<std::string> events;
  Vector3 lastRelativeVelocity{0.0f};
  const Collider* firstEntrant = nullptr;
};

// Counts physics steps, so a test can wait for exactly one.
class StepCounter : public engine::Behaviour {
 public:
  using Behaviour::Behaviour;
  void FixedUpdate() override { ++steps; }
  int steps = 0;
};

class PhysicsTest : public testing_support::WorldTest {
 protected:
  // The counter is made in the initialiser list because it is a reference member; the world it is
  // made in belongs to the base class and so exists already.
  PhysicsTest() : counter(world.createObject("Step Counter").addComponent<StepCounter>()) {
    engine::installPhysics(world);
  }

  // The position is in world space even when a parent is given: a head placed at y = 7 under a
  // player at y = 6 stands at 7, not 13. The parent is set first and the position after it, so the
  // parent's own place does not shift the child.
  GameObject& object(const std::string& name, const Vector3& position, GameObject* parent = nullptr) {
    GameObject& made = world.createObject(name, parent);
    made.transform().setPosition(position);
    return made;
  }

  // Hands back the collider so that a caller can make it a trigger in the same statement, before
  // any step has seen it.
  BoxCollider& box(GameObject& owner, const Vector3& size) {
    auto& collider = owner.addComponent<BoxCollider>();
    collider.size = size;
    return collider;
  }

  // A jumper's shape: a capsule standing on the object's position.
  Rigidbody& jumper(GameObject& owner) {
    auto& capsule = owner.addComponent<CapsuleCollider>();
    capsule.radius = 0.3f;
    capsule.height = 1.8f;
    // Half the height of 1.8, which puts the capsule's lower end at the object's own y and its top
    // 1.8 above.
    capsule.center = Vector3(0.0f, 0.9f, 0.0f);
    auto& body = owner.addComponent<Rigidbody>();
    // Without this a contact could tip the capsule over, and heights measured from its feet would
    // no longer hold.
    body.freezeRotation = true;
    return body;
  }

  // Runs 1/60 s frames until `count` more physics steps have run.
  void runSteps(int count) {
    // Counted from the present total, so calls can follow one another. Frames without a step are
    // passed over: 15 steps are 0.3 s and take about 18 frames.
    const int target = counter.steps + count;
    while (counter.steps < target) world.runFrame(kFrame);
  }

  StepCounter& counter;
};

// ---------------------------------------------------------------- launch height

class LaunchHeightTest : public PhysicsTest, public testing::WithParamInterface<float> {};

// The launch speed comes from v = sqrt(2gh); gravity's y is negative, hence the factor -2. For 5 m
// that is sqrt(98.1), about 9.9 m/s. The peak is the highest position seen after any frame, less
// the starting height of 1 m.
TEST_P(LaunchHeightTest, ABodyLaunchedAtTheJumpSpeedPeaksWithinTwoPercentOfTheHeight) {
  const float height = GetParam();
  GameObject& player = object("Player", Vector3(0.0f, 1.0f, 0.0f));
  Rigidbody& body = jumper(player);
  body.setVelocity(Vector3(0.0f, std::sqrt(height * -2.0f * Physics::gravity().y), 0.0f));

  float peak = player.transform().position().y;
  // The rise takes sqrt(2h/g) seconds, and half a second more makes sure the top has been passed.
  // For 5 m: 1.01 + 0.5 s, or 90 frames.
  const int frames = static_cast<int>(60.0f * (std::sqrt(2.0f * height / 9.81f) + 0.5f));
  for (int i = 0; i < frames; ++i) {
    world.runFrame(kFrame);
    peak = std::max(peak, player.transform().position().y);
  }
  EXPECT_NEAR(peak - 1.0f, height, 0.02f * height);
}

INSTANTIATE_TEST_SUITE_P(JumpHeights, LaunchHeightTest, testing::Values(5.0f, 10.0f, 20.0f, 40.0f),
                         [](const testing::TestParamInfo<float>& info) {
                           // GoogleTest allows only letters, digits and underscores in these
                           // names, so the height is cut to a whole number: 5.0 gives "Metres5".
                           return "Metres" + std::to_string(static_cast<int>(info.param));
                         });

// ---------------------------------------------------------------- contacts

struct Support {
  const char* name;
  bool kinematic;  // a kinematic plank rather than a static floor
  bool tilting;    // the test rocks the plank a few degrees every frame, as the see-saw does
};

void PrintTo(const Support& c, std::ostream* out) { *out << c.name; }

class TouchTest : public PhysicsTest, public testing::WithParamInterface<Support> {};

TEST_P(TouchTest, ALandingBeginsOneContactThatEndsOnlyWhenTheBodyLeaves) {
  GameObject& swing = object("swing", Vector3(0.0f));
  box(swing, Vector3(6.0f, 0.2f, 2.0f));
  // Without a Rigidbody the box is a static collider. The plank that is rocked every frame is
  // given a kinematic one.
  if (GetParam().kinematic) swing.addComponent<Rigidbody>().isKinematic = true;
  auto& swingLog = swing.addComponent<ContactLog>();
  // The feet start 0.4 m above the plank's top, which lies at y = 0.1, and 1 m off its middle, so
  // that the tilting plank rises and sinks beneath them.
  GameObject& player = object("Player", Vector3(1.0f, 0.5f, 0.0f));
  Rigidbody& body = jumper(player);
  auto& playerLog = player.addComponent<ContactLog>();

  int frame = 0;
  // frame is captured by reference and runs on from one call to the next, so the rocking carries
  // on smoothly where the last call left it instead of jumping back to level.
  const auto run = [&](int frames) {
    for (int i = 0; i < frames; ++i, ++frame) {
      if (GetParam().tilting) {
        // Swings between -3 and +3 degrees, one full turn of the sine every 60 frames, or once a
        // second.
        swing.transform().setLocalEulerAngles(Vector3(0.0f, 0.0f, 3.0f * std::sin(frame * 2.0f * 3.14159f / 60.0f)));
      }
      world.runFrame(kFrame);
    }
  };
  // Three seconds cover the drop and then about three rocking cycles at rest. One Enter in all
  // means that the moving plank never makes the contact flicker off and on.
  run(180);
  EXPECT_EQ(playerLog.events, (std::vector<std::string>{"enter swing"}));
  EXPECT_EQ(swingLog.events, (std::vector<std::string>{"enter Player"}));

  // At 8 m/s the jumper rises for about 0.8 s and is back after about 1.6 s. The 30 frames (0.5 s)
  // that follow end while it is still going up, so only the Exit may have come; the next 150 take
  // in the second landing.
  body.setVelocity(Vector3(0.0f, 8.0f, 0.0f));
  run(30);
  EXPECT_EQ(playerLog.events, (std::vector<std::string>{"enter swing", "exit swing"}));
  run(150);
  EXPECT_EQ(playerLog.events, (std::vector<std::string>{"enter swing", "exit swing", "enter swing"}));
  EXPECT_EQ(swingLog.events, (std::vector<std::string>{"enter Player", "exit Player", "enter Player"}));
  // Falling back from about 3.3 m, the jumper meets the plank at about 8 m/s downwards.
  EXPECT_NEAR(swingLog.lastRelativeVelocity.y, -8.0f, 1.0f);
  // Each side is told the other's velocity relative to its own, so the two values have opposite
  // signs: about -8 for the plank and +8 for the jumper.
  EXPECT_NEAR(playerLog.lastRelativeVelocity.y, -swingLog.lastRelativeVelocity.y, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Supports, TouchTest,
                         testing::Values(Support{"StaticFloor", false, false}, Support{"KinematicPlank", true, false},
                                         Support{"TiltingKinematicPlank", true, true}),
                         [](const testing::TestParamInfo<Support>& info) { return std::string(info.param.name); });

// A single collider and a body of two colliders take different paths through the simulation.
class FastBallTest : public PhysicsTest, public testing::WithParamInterface<bool> {};

// At 60 m/s the ball covers 1.2 m in a 0.02 s step, twelve times the plank's thickness of 0.1 m.
// Tests made only at the end of each step could find it above the plank and then below, with no
// overlap between.
TEST_P(FastBallTest, AFastSmallBallDoesNotPassThroughAThinPlank) {
  GameObject& plank = object("swing", Vector3(0.0f));
  box(plank, Vector3(4.0f, 0.1f, 4.0f));
  GameObject& ball = object("Ball", Vector3(0.0f, 5.0f, 0.0f));
  ball.addComponent<SphereCollider>().radius = 0.1f;
  // The child has no body of its own, so its collider joins the ball's and gives that body two. It
  // sits on top, from y = 5.1 to 5.2, and trails behind in the fall.
  if (GetParam()) object("Spike", Vector3(0.0f, 5.15f, 0.0f), &ball).addComponent<SphereCollider>().radius = 0.05f;
  auto& body = ball.addComponent<Rigidbody>();
  auto& log = ball.addComponent<ContactLog>();
  body.setVelocity(Vector3(0.0f, -60.0f, 0.0f));  // more than a metre per step
  // 0.3 s, while the ball needs less than 0.1 s to reach the plank, so a ball that had got through
  // would be well below it by now.
  runSteps(15);
  EXPECT_GT(ball.transform().position().y, 0.0f);
  EXPECT_EQ(log.events, (std::vector<std::string>{"enter swing"}));
}

INSTANTIATE_TEST_SUITE_P(Shapes, FastBallTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "BallWithSpike" : "Ball");
                         });

// ---------------------------------------------------------------- triggers

TEST_F(PhysicsTest, AChildColliderEnteringATriggerIsNamedWithItsRootAndBody) {
  GameObject& ai = object("Player (1)", Vector3(0.0f, 0.0f, 0.0f));
  ai.tag = "AI";
  Rigidbody& body = jumper(ai);
  body.useGravity = false;
  auto& aiLog = ai.addComponent<ContactLog>();
  // This collider has no Rigidbody on its own object and so belongs to the one on its root. It
  // reaches from x = 0.8 to 1.2, ahead of the capsule's front at 0.3.
  GameObject& forearm = object("Base HumanRForearm", Vector3(1.0f, 1.2f, 0.0f), &ai);
  box(forearm, Vector3(0.4f, 0.1f, 0.1f));
  auto& forearmLog = forearm.addComponent<ContactLog>();

  GameObject& rings = object("Rings", Vector3(5.0f, 1.0f, 0.0f));
  box(rings, Vector3(2.0f, 4.0f, 4.0f)).isTrigger = true;
  auto& ringsLog = rings.addComponent<ContactLog>();

  body.setVelocity(Vector3(6.0f, 0.0f, 0.0f));
  // 100 steps are 2 s, or 12 m at 6 m/s. The trigger spans x = 4 to 6: the forearm enters after
  // 2.8 m and the capsule after 3.7 m; they leave after 5.2 m and 6.3 m, which gives the order of
  // events expected below.
  runSteps(100);

  // The forearm leads, so it enters first, then the capsule; both leave again.
  ASSERT_NE(ringsLog.firstEntrant, nullptr);
  EXPECT_EQ(ringsLog.firstEntrant->gameObject().name, "Base HumanRForearm");
  EXPECT_EQ(ringsLog.firstEntrant->transform().root()->gameObject().name, "Player (1)");
  EXPECT_EQ(ringsLog.firstEntrant->attachedRigidbody(), &body);
  EXPECT_EQ(ringsLog.events, (std::vector<std::string>{"trigger enter Base HumanRForearm", "trigger enter Player (1)",
                                                       "trigger exit Base HumanRForearm", "trigger exit Player (1)"}));
  // The forearm's pair reaches its own object and the body's object; the capsule's pair the body's only.
  EXPECT_EQ(forearmLog.events, (std::vector<std::string>{"trigger enter Rings", "trigger exit Rings"}));
  // One notice per pair of colliders and not per body: the root hears once for the forearm and
  // once for its own capsule, and so has two Enters before the first Exit.
  EXPECT_EQ(aiLog.events, (std::vector<std::string>{"trigger enter Rings", "trigger enter Rings", "trigger exit Rings",
                                                    "trigger exit Rings"}));
}

struct Sensing {
  const char* name;
  bool onlyTriggers;  // the moving trigger senses other triggers only
  bool blockIsTrigger;
  bool blockIsKinematic;  // the block belongs to a kinematic body rather than standing static
  // The expected outcome: false just where onlyTriggers is set and the block is solid, whether
  // that block is static or kinematic.
  bool sensed;
};

void PrintTo(const Sensing& c, std::ostream* out) { *out << c.name; }

class SensingTest : public PhysicsTest, public testing::WithParamInterface<Sensing> {};

TEST_P(SensingTest, ATriggerThatSensesOnlyTriggersPassesSolidsUnnoticed) {
  const Sensing& c = GetParam();
  GameObject& block = object("Block", Vector3(0.0f));
  box(block, Vector3(1.0f, 1.0f, 1.0f)).isTrigger = c.blockIsTrigger;
  if (c.blockIsKinematic) block.addComponent<Rigidbody>().isKinematic = true;
  auto& blockLog = block.addComponent<ContactLog>();

  // A body whose solid ball flies well above the block, and a trigger sensor below it that sweeps through it.
  GameObject& carrier = object("Carrier", Vector3(-3.0f, 3.0f, 0.0f));
  // The solid ball's lowest point is at y = 2.8 and the block's top at 0.5, so whatever either log
  // holds comes from the sensor.
  carrier.addComponent<SphereCollider>().radius = 0.2f;
  auto& body = carrier.addComponent<Rigidbody>();
  body.useGravity = false;
  // The sensor has no Rigidbody; as a child of the carrier it is moved along by the carrier's
  // body, 3 m below it.
  GameObject& sensor = object("Sensor", Vector3(-3.0f, 0.0f, 0.0f), &carrier);
  auto& ball = sensor.addComponent<SphereCollider>();
  ball.radius = 0.2f;
  ball.isTrigger = true;
  ball.sensesOnlyTriggers = c.onlyTriggers;
  auto& sensorLog = sensor.addComponent<ContactLog>();

  body.setVelocity(Vector3(6.0f, 0.0f, 0.0f));
  // 60 steps at 6 m/s are 7.2 m, from x = -3 to about 4.2, well beyond the block's far side at
  // 0.5, so an Exit has had time to arrive.
  runSteps(60);
  // Checked first because an empty log would also be the result if the sensor had never reached
  // the block.
  ASSERT_GT(sensor.transform().position().x, 3.0f) << "the sensor went right through";
  using Events = std::vector<std::string>;
  // Both sides must agree: either each hears one Enter and one Exit, or neither hears a thing.
  const Events heardBySensor = c.sensed ? Events{"trigger enter Block", "trigger exit Block"} : Events{};
  const Events heardByBlock = c.sensed ? Events{"trigger enter Sensor", "trigger exit Sensor"} : Events{};
  EXPECT_EQ(sensorLog.events, heardBySensor);
  EXPECT_EQ(blockLog.events, heardByBlock);
}

INSTANTIATE_TEST_SUITE_P(Blocks, SensingTest,
                         testing::Values(Sensing{"OnlyTriggersPastASolid", true, false, false, false},
                                         Sensing{"OnlyTriggersPastAKinematicSolid", true, false, true, false},
                                         Sensing{"OnlyTriggersThroughATrigger", true, true, false, true},
                                         Sensing{"AnyColliderPastASolid", false, false, false, true},
                                         Sensing{"AnyColliderThroughATrigger", false, true, false, true}),
                         [](const testing::TestParamInfo<Sensing>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- forces and switches

struct Push {
  const char* name;
  ForceMode mode;
  Vector3 force;  // newtons, or newton-seconds for an impulse
  float mass;
  Vector3 change;  // expected change of velocity after one step, m/s
};

void PrintTo(const Push& c, std::ostream* out) { *out << c.name; }

class PushTest : public PhysicsTest, public testing::WithParamInterface<Push> {};

TEST_P(PushTest, AForceActsForOneStepAndAnImpulseAtOnce) {
  GameObject& crate = object("Crate", Vector3(0.0f));
  box(crate, Vector3(1.0f));
  auto& body = crate.addComponent<Rigidbody>();
  body.useGravity = false;
  body.mass = GetParam().mass;
  body.setVelocity(Vector3(1.0f, 0.0f, 0.0f));
  // One step goes by first, so that the push meets a body already moving in the simulation and
  // must add to its velocity, not replace it.
  runSteps(1);

  body.addForce(GetParam().force, GetParam().mode);
  // A force changes velocity by force x 0.02 s / mass, so 10 N on 2 kg gives 0.1 m/s. An impulse
  // leaves out the time: 10 Ns on 2 kg gives 5 m/s.
  runSteps(1);
  const Vector3 expected = Vector3(1.0f, 0.0f, 0.0f) + GetParam().change;
  EXPECT_NEAR(body.velocity().x, expected.x, 1e-4f);
  EXPECT_NEAR(body.velocity().y, expected.y, 1e-4f);
  // The velocity must stay as it is through further steps; a force that was not dropped after its
  // one step would go on adding to it.
  runSteps(3);
  EXPECT_NEAR(body.velocity().x, expected.x, 1e-4f);
  EXPECT_NEAR(body.velocity().y, expected.y, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Modes, PushTest,
                         testing::Values(Push{"ForceOnTwoKilograms", ForceMode::Force, Vector3(10.0f, 0.0f, 0.0f), 2.0f,
                                              Vector3(0.1f, 0.0f, 0.0f)},
                                         Push{"SawBounceForce", ForceMode::Force, Vector3(0.0f, 1000.0f, 0.0f), 60.0f,
                                              Vector3(0.0f, 1000.0f * 0.02f / 60.0f, 0.0f)},
                                         Push{"ImpulseOnTwoKilograms", ForceMode::Impulse, Vector3(10.0f, 0.0f, 0.0f),
                                              2.0f, Vector3(5.0f, 0.0f, 0.0f)},
                                         Push{"ImpulseOnHalfAKilogram", ForceMode::Impulse, Vector3(0.0f, -3.0f, 0.0f),
                                              0.5f, Vector3(0.0f, -6.0f, 0.0f)}),
                         [](const testing::TestParamInfo<Push>& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, SwitchingGravityOffAndOnTakesEffectOnTheNextStep) {
  GameObject& player = object("Player", Vector3(0.0f, 10.0f, 0.0f));
  Rigidbody& body = jumper(player);
  // Five steps of gravity come to 5 x 0.02 x 9.81, about 0.98 m/s downwards, clearly past the 0.5
  // asked for below.
  runSteps(5);
  const float falling = body.velocity().y;
  ASSERT_LT(falling, -0.5f);

  body.useGravity = false;
  runSteps(1);
  // Switching gravity off stops the gain in speed but takes nothing away: the body goes on falling
  // at the speed it had.
  EXPECT_FLOAT_EQ(body.velocity().y, falling);
  runSteps(4);
  EXPECT_FLOAT_EQ(body.velocity().y, falling);

  body.useGravity = true;
  runSteps(1);
  // One step's worth of gravity, about 0.196 m/s. Any more would mean that the time spent switched
  // off had been made up for.
  EXPECT_NEAR(body.velocity().y, falling - 9.81f * 0.02f, 1e-4f);
}

TEST_F(PhysicsTest, AKinematicBodyStopsAtTheNextStepAndFollowsItsTransform) {
  GameObject& player = object("Player", Vector3(0.0f, 10.0f, 0.0f));
  Rigidbody& body = jumper(player);
  runSteps(5);
  body.isKinematic = true;
  // Read after the switch but before the next step, so the check also fails if that step still
  // moves the body by its old velocity.
  const float held = player.transform().position().y;
  runSteps(1);
  EXPECT_FLOAT_EQ(player.transform().position().y, held);
  runSteps(10);
  EXPECT_FLOAT_EQ(player.transform().position().y, held);

  // The game moves a kinematic body by its transform; the simulation follows it there.
  player.transform().setPosition(Vector3(0.0f, 20.0f, 0.0f));
  runSteps(1);
  // The feet are at 20, so the capsule's top is at 21.8. The ray reaches down to y = 10, far
  // enough to meet the top near 11.7 had the simulation left the body at its old place, so the
  // height of the hit tells the two apart.
  const auto hit = Physics::raycast(Vector3(0.0f, 30.0f, 0.0f), Vector3(0.0f, -1.0f, 0.0f), 20.0f);
  ASSERT_TRUE(hit.has_value());
  EXPECT_NEAR(hit->point.y, 21.8f, 1e-3f);

  // Back to dynamic, and gravity takes hold again from the place the transform was moved to.
  body.isKinematic = false;
  runSteps(1);
  EXPECT_LT(player.transform().position().y, 20.0f);
}

TEST_F(PhysicsTest, MovingADynamicBodysTransformTeleportsItAndKeepsItsVelocity) {
  GameObject& crate = object("Crate", Vector3(0.0f));
  box(crate, Vector3(1.0f));
  auto& body = crate.addComponent<Rigidbody>();
  body.useGravity = false;
  body.setVelocity(Vector3(1.0f, 0.0f, 0.0f));
  runSteps(3);
  crate.transform().setPosition(Vector3(10.0f, 0.0f, 0.0f));
  runSteps(1);
  // The step starts from the new place and adds 1 m/s x 0.02 s. The jump of almost 10 m must not
  // be turned into speed, which the velocity check below confirms.
  EXPECT_NEAR(crate.transform().position().x, 10.02f, 1e-4f);
  EXPECT_NEAR(body.velocity().x, 1.0f, 1e-4f);
}

TEST_F(PhysicsTest, DragSlowsABodyByOneOverOnePlusDragTimesStep) {
  GameObject& crate = object("Crate", Vector3(0.0f));
  box(crate, Vector3(1.0f));
  auto& body = crate.addComponent<Rigidbody>();
  body.useGravity = false;
  body.drag = 3.0f;
  body.setVelocity(Vector3(10.0f, 0.0f, 0.0f));
  runSteps(10);
  // Each step divides the speed by 1 + 3 x 0.02 = 1.06, so after ten steps 10 m/s has become about
  // 5.58.
  EXPECT_NEAR(body.velocity().x, 10.0f * std::pow(1.0f / (1.0f + 3.0f * 0.02f), 10.0f), 1e-3f);
}

// ---------------------------------------------------------------- who hears about it

TEST_F(PhysicsTest, ADisabledBehaviourStillHearsOfItsContacts) {
  GameObject& swing = object("swing", Vector3(0.0f));
  box(swing, Vector3(6.0f, 0.2f, 2.0f));
  GameObject& player = object("Player", Vector3(0.0f, 2.0f, 0.0f));
  jumper(player);
  auto& log = player.addComponent<ContactLog>();
  // Disabled before the first step, so the Enter can only have reached a behaviour that was
  // already off.
  log.setEnabled(false);
  runSteps(60);
  EXPECT_EQ(log.events, (std::vector<std::string>{"enter swing"}));
}

// Hides the other side's object as soon as the contact begins.
class HideOther : public ContactLog {
 public:
  using ContactLog::ContactLog;
  void OnCollisionEnter(const Collision& other) override {
    // Recorded before the other side is hidden, so that the one notice which does arrive is
    // counted.
    ContactLog::OnCollisionEnter(other);
    other.gameObject().setActive(false);
  }
};

TEST_F(PhysicsTest, AnObjectMadeInactiveDuringANotificationHearsNoMore) {
  GameObject& left = object("Left", Vector3(-1.0f, 0.0f, 0.0f));
  box(left, Vector3(1.0f));
  left.addComponent<Rigidbody>().useGravity = false;
  auto& leftLog = left.addComponent<HideOther>();
  GameObject& right = object("Right", Vector3(1.0f, 0.0f, 0.0f));
  box(right, Vector3(1.0f));
  right.addComponent<Rigidbody>().useGravity = false;
  auto& rightLog = right.addComponent<HideOther>();
  // The facing sides are 1 m apart and close at 4 m/s, so they meet after about 0.25 s of the 1.2
  // s that are run.
  left.getComponent<Rigidbody>()->setVelocity(Vector3(2.0f, 0.0f, 0.0f));
  right.getComponent<Rigidbody>()->setVelocity(Vector3(-2.0f, 0.0f, 0.0f));
  runSteps(60);

  // Whichever side hears first hides the other, which hears nothing, and no Exit follows the hiding.
  EXPECT_EQ(leftLog.events.size() + rightLog.events.size(), 1u);
  // Exactly one of the two is left active. Had both notices been delivered, each would have hidden
  // the other.
  EXPECT_NE(left.activeSelf(), right.activeSelf());
}

TEST_F(PhysicsTest, ASwitchedOffColliderLetsGoWithoutAnExit) {
  GameObject& swing = object("swing", Vector3(0.0f));
  BoxCollider& floor = box(swing, Vector3(6.0f, 0.2f, 2.0f));
  GameObject& player = object("Player", Vector3(0.0f, 0.5f, 0.0f));
  jumper(player);
  auto& log = player.addComponent<ContactLog>();
  runSteps(30);
  ASSERT_EQ(log.events, (std::vector<std::string>{"enter swing"}));

  // Only the collider is switched off; its object stays active. In the 0.6 s that follow the
  // jumper falls about 1.7 m, from 0.1 to below -1, so the contact has plainly ended although no
  // Exit is heard.
  floor.setEnabled(false);
  runSteps(30);
  EXPECT_LT(player.transform().position().y, -1.0f);
  EXPECT_EQ(log.events, (std::vector<std::string>{"enter swing"}));
}

TEST_F(PhysicsTest, ADestroyedRigidbodyLeavesItsColliderBehindAsAStaticOne) {
  GameObject& crate = object("Crate", Vector3(0.0f, 5.0f, 0.0f));
  box(crate, Vector3(1.0f));
  auto& body = crate.addComponent<Rigidbody>();
  runSteps(5);
  // Destroys the component alone and leaves the crate and its collider in place. The reference
  // body is not to be used after this, which is why the check below asks the crate for its
  // Rigidbody afresh.
  world.destroy(body);
  runSteps(1);
  // Taken one step after the destruction, as the level the crate must keep from then on; a crate
  // that still fell would be far lower 20 steps later.
  const float stopped = crate.transform().position().y;
  runSteps(20);
  EXPECT_FLOAT_EQ(crate.transform().position().y, stopped);
  EXPECT_EQ(crate.getComponent<Rigidbody>(), nullptr);

  // Something falling onto it now lands on a static crate.
  GameObject& ball = object("Ball", Vector3(0.0f, stopped + 3.0f, 0.0f));
  ball.addComponent<SphereCollider>().radius = 0.25f;
  ball.addComponent<Rigidbody>();
  auto& log = ball.addComponent<ContactLog>();
  // The ball's underside starts 2.25 m above the crate's top and needs about 0.7 s to fall that
  // far; 60 steps are 1.2 s.
  runSteps(60);
  EXPECT_EQ(log.events, (std::vector<std::string>{"enter Crate"}));
}

// ---------------------------------------------------------------- ray tests

TEST_F(PhysicsTest, ARayPassesThroughTriggersAndReportsTheFirstSolidCollidersNameAndTag) {
  GameObject& detector = object("Ring Exit Detector", Vector3(0.0f, 3.0f, 0.0f));
  box(detector, Vector3(2.0f)).isTrigger = true;
  GameObject& player = object("Player", Vector3(0.0f, 6.0f, 0.0f));
  player.tag = "Player";
  player.addComponent<SphereCollider>().radius = 0.5f;
  player.addComponent<Rigidbody>().useGravity = false;
  GameObject& head = object("Head", Vector3(0.0f, 7.0f, 0.0f), &player);
  head.addComponent<SphereCollider>().radius = 0.25f;

  // Seen at once, before any step has run.
  const auto up = Physics::raycast(Vector3(0.0f), Vector3(0.0f, 2.0f, 0.0f), 15.0f);
  ASSERT_TRUE(up.has_value());
  EXPECT_EQ(up->collider->gameObject().name, "Player");
  EXPECT_EQ(up->collider->gameObject().tag, "Player");
  EXPECT_NEAR(up->distance, 5.5f, 1e-3f);
  EXPECT_NEAR(up->point.y, 5.5f, 1e-3f);
  EXPECT_NEAR(up->normal.y, -1.0f, 1e-3f);

  // A range of 5 ends short of the sphere at 5.5 but runs right through the detector, so a hit
  // here could only be the trigger.
  EXPECT_FALSE(Physics::raycast(Vector3(0.0f), Vector3(0.0f, 1.0f, 0.0f), 5.0f).has_value());
  EXPECT_FALSE(Physics::raycast(Vector3(0.0f), Vector3(0.0f, -1.0f, 0.0f), 15.0f).has_value());

  runSteps(3);
  // From above, the head is met first: its top is at 7.25 and 20 - 7.25 = 12.75. It is reported
  // under its own object's name, while the tag and the body are found through its root.
  const auto down = Physics::raycast(Vector3(0.0f, 20.0f, 0.0f), Vector3(0.0f, -1.0f, 0.0f), 15.0f);
  ASSERT_TRUE(down.has_value());
  EXPECT_EQ(down->collider->gameObject().name, "Head");
  EXPECT_EQ(down->collider->transform().root()->gameObject().tag, "Player");
  EXPECT_EQ(down->collider->attachedRigidbody(), player.getComponent<Rigidbody>());
  EXPECT_NEAR(down->distance, 12.75f, 1e-3f);
}

}  // namespace
