// FunController: the fun-button panel's behaviour. When the player's jumper first shows the panel, it either
// offers a few buttons, each a comic act drawn at random, or goes straight to the act. Every act is the same
// transition: the jumper hides for three seconds while a fun character stands in its place, then comes back
// and is pushed upward.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/world.h"

namespace jumpers {
class PlayerManager;
}

namespace fun {

class FunController : public engine::Behaviour {
 public:
  using Behaviour::Behaviour;

  // The match director's funMode that offers buttons; 0, 1 and 3 go straight to the act.
  static constexpr int kButtonMode = 2;
  // The acts a button can stand for, by act index: DoTarvoDance, TurnToSpiderman, DoRobatDance,
  // TurnToZombie, FlutteringWing, FlyWithBallon.
  static constexpr int kActCount = 6;
  // Button tags by position: where around the middle of the screen the button sits.
  static constexpr std::array<const char*, 4> kButtonTags = {"Left", "Up", "Right", "Down"};
  // Seconds of scaled time the fun character stands in for the jumper.
  static constexpr float kFunSeconds = 3.0f;

  engine::Handle<engine::GameObject> player;  // (scene) the player's jumper
  // (scene) the button; its first child holds the act's icon image.
  engine::ObjectTemplate funButtonPrefab;
  std::vector<engine::Handle<engine::GameObject>> buttonsPoints;  // (scene) where the buttons go, by position
  int numberOfButtons = 0;                                        // (scene) how many buttons are offered
  std::vector<std::string> buttonOffSprites;                      // (scene) button backgrounds by position
  std::vector<std::string> buttonOnSprites;                       // (scene) pressed backgrounds by position
  std::vector<std::string> buttonSprites;                         // (scene) act icons by act index
  int previousIndex = 0;                                          // kept with the panel's data; nothing reads it
  engine::ObjectTemplate funCharacterPrefab;                      // (scene) who stands in for the jumper
  std::string BGSprite;                                           // (scene) the panel's backdrop in button mode
  engine::Handle<jumpers::PlayerManager> playerManager;           // looked up from `player` at start
  int Rand = 0;                                                   // the act index drawn last
  int Lenght = 4;                                                 // how many distinct acts are drawn
  std::vector<int> previousIndexes;  // the drawn acts in drawing order; button position i offers entry i

  void Start() override;

  // Draws `Lenght` distinct act indices into previousIndexes.
  void GenerateNonRepeativeIndex();
  // Makes the button of position `_index` at `_buttonTransform`, under the panel, and gives it its act.
  void GenerateButton(engine::Transform& _buttonTransform, int _index);
  // The button of position `_index` calls the act drawn for that position when pressed, and shows its icon.
  void AssignMethodToFunButton(engine::GameObject& _funButton, int _index);
  void SetFunButtonImage(engine::GameObject& _funButton, int _act);

  // --- the acts, one per act index ---
  void DoTarvoDance(engine::GameObject& _funButton);
  void TurnToSpiderman(engine::GameObject& _funButton);
  void DoRobatDance(engine::GameObject& _funButton);
  void TurnToZombie(engine::GameObject& _funButton);
  void FlutteringWing(engine::GameObject& _funButton);
  void FlyWithBallon(engine::GameObject& _funButton);

  void DisableButtons();
  // The pressed look of a button, picked by its tag; a button of no known position keeps its look.
  void ChangeButtonSprite(engine::GameObject& _funButton);
  void DoTransition();
  engine::Routine ReActivePlayer(engine::Handle<engine::GameObject> _character);

 private:
  void OfferButtons();
  void PlayAct(engine::GameObject& _funButton);
};

}  // namespace fun
