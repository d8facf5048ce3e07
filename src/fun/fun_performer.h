// FunPerformer: what the player's and the AI's fun controllers and the unlock showcase share: the fourteen
// comic acts of the fun catalogue, performed on the owning character (its state, props, material, facing
// and sound), the material table, the "Double" count, and the pieces of the start and end steps that both
// jumpers take alike. Each side adds its own catch handler, start step and end step around them; the
// showcase performs the acts silently and ends them its own way.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "fun/fun_types.h"

namespace jumpers {
class BodyRenderer;
}
namespace presentation {
class CameraScript;
}

namespace fun {

class FunPerformer : public engine::Behaviour {
 public:
  using Behaviour::Behaviour;

  // The camera's zoom while an act plays, and when it follows the jumper again.
  static constexpr float kActZoom = 40.0f;
  static constexpr float kFollowZoom = 60.0f;
  // "Main Music" while an act's sound plays.
  static constexpr float kMusicUnderAct = 0.2f;
  // The mode a clip passes to the end step for an act that plays twice.
  static constexpr std::string_view kDouble = "Double";
  // The tag of everything an act leaves in the scene, removed at its end.
  static constexpr std::string_view kFunTag = "Fun";

  engine::Handle<engine::Rigidbody> rb;                // (scene)
  engine::Handle<engine::Animator> anim;               // (scene)
  engine::Handle<engine::GameObject> xPoint;           // (scene) shown when an act starts
  engine::ObjectTemplate velmoHatPrefab;               // (scene)
  engine::ObjectTemplate supermanCapePrefab;           // (scene)
  engine::ObjectTemplate balloonPrefab;                // (scene)
  engine::ObjectTemplate wingsPrefab;                  // (scene)
  engine::ObjectTemplate splitCharactersPrefab;        // (scene)
  engine::ObjectTemplate penguinPrefab;                // (scene)
  engine::ObjectTemplate fartPrefab;                   // (scene)
  engine::ObjectTemplate transitionParticlePrefab;     // (scene)
  engine::Handle<engine::GameObject> zorvelKastStuff;  // (scene) shown by the Zorvel Kast act
  engine::Handle<engine::GameObject> peeObject;        // (scene) shown by the Pee act
  // (scene) the material table's source: entry i of the names maps to entry i of the materials.
  std::vector<std::string> funnyAnimationsMaterials;
  std::vector<std::string> funnyAnimationsNames;
  std::unordered_map<std::string, std::string> funnyMaterialsDictionary;
  // (scene) the floating label that carries a caught act's points to this side's score card, and the point
  // over the jumper where it appears. The unlock showcase scores nothing and has neither.
  engine::Handle<engine::Text> bonusScoreText;
  engine::Handle<engine::GameObject> bonusStartPosition;
  int animationPlayCount = 0;        // how often a twice-played act has reached its end
  std::string currentAnimationName;  // the fun name of the act

  // Builds the material table before the first frame, once the scene has filled its two arrays.
  void Start() override;

  void TurnIntoZombie();
  void TurnIntoSpiderman();
  void TurnIntoSkeleton();
  void TurnIntoVelmo();
  void TurnIntoSuperman();
  void TurnIntoBalloon();
  void TurnIntoWing();
  void TurnIntoZorvelkast();
  void TurnIntoRobatDance();
  void TurnIntoFart();
  void TurnIntoSplit();
  void TurnIntoPenguin();
  void TurnIntoPee();
  void TurnIntoBootyShow();

  // The act's sound, with the music lowered under it, while "MUSIC" is 1.
  void PlaySFX();
  // The Fart's smoke and its sound, at the moment its clip chooses.
  void DisplayFartSmoke();
  static void RotatePlayerToCamera(engine::Transform& _object, float _angle);
  void InvisiblePlayer();
  void VisiblePlayer();
  void UndoSlowMotion();

  // The end step: called by the act's clip with a mode, or by name without one (scheduled for the acts
  // that play no state).
  virtual void ProcesAfterFun(const std::string& _mode) = 0;
  virtual void ProcesAfterFun() = 0;

  // The fun name of the act performed in this match, "" until one is: for the match summary and tests.
  const std::string& performedAct() const { return performedAct_; }

 protected:
  virtual jumpers::BodyRenderer* bodyRenderer() const = 0;
  virtual const std::string& defaultMaterial() const = 0;
  virtual presentation::CameraScript* camera() const = 0;
  // The yaw this side turns to for the act, if it turns.
  virtual std::optional<float> facing(const FunType& type) const = 0;
  // Whether this side stores the fun name before performing `type`.
  virtual bool storesName(const FunType& /*type*/) const { return true; }
  // Whether this side's acts are heard (their sound, with the music lowered under it).
  virtual bool heard() const { return true; }
  // The penguin's yaw under its hidden jumper: side on, as the jumpers stand on the see-saw.
  virtual float penguinYaw() const { return 90.0f; }

  // The material table from its two arrays.
  void fillMaterialTable();

  // Selects the act by a funny object's tag and performs it; false (and nothing done) for any other tag.
  bool performTag(std::string_view tag);
  void perform(const FunType& type);
  // The "Double" count: true when the act was set to play again (and does); false when the end goes on.
  bool replayForDouble(const std::string& mode);
  // The start step's pieces both sides take: the body free again, normal time with the jumper animating
  // in real time, the close camera, the opening burst, the group gone.
  void beginAct(engine::GameObject* group);
  // The end step's pieces both sides take, the jumper left facing `restingYaw`.
  void endAct(float restingYaw);
  // A group passed without a catch: gone, and the camera, time and jumper's animation as before the
  // approach. Each side then gives its jumper back its own way.
  void passGroup(engine::GameObject& group);
  // The camera held still at `zoom`, or following the jumper again at the usual zoom.
  void cameraZooms(float zoom);
  void cameraFollows();
  // The "Explosion" burst over the jumper, tagged "Fun".
  void burst();
  // The catch's points, added to the deciding score by the caller, pop up over the jumper and fly to its
  // score card, so the card counts what decides the match.
  void showBonus(int points);
  // True for the first funny object touched, false after. The group goes at the end of the frame, so a
  // second object touched in the same step must not start a second act.
  bool firstCatch();
  // The routine that calls the end step by name from the act's clip and timed calls, with or without a mode.
  void endStepCalled(std::string _mode);

 private:
  engine::GameObject& propAt(const engine::ObjectTemplate& prop, const char* name, engine::Vector3 offset,
                             engine::Transform& parent);
  void addProp(FunProp prop);

  std::string performedAct_;
  bool caught_ = false;
};

}  // namespace fun
