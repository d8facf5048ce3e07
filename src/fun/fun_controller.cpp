// The fun panel's sequence: the draw of the acts, the buttons around the middle of the screen, and the
// transition that swaps the jumper for the fun character and back.
#include "fun/fun_controller.h"

#include <algorithm>
#include <cstddef>
#include <sstream>

#include "engine/animation/animator.h"
#include "engine/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/random.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "game_flow/game_manager.h"
#include "jumpers/player_manager.h"
#include "presentation/camera_script.h"

namespace fun {
namespace {

// The fun character stands half a unit above the jumper's feet, so it reads as popping up in its place.
constexpr engine::Vector3 kCharacterLift{0.0f, 0.5f, 0.0f};

using Act = void (FunController::*)(engine::GameObject&);
constexpr std::array<Act, FunController::kActCount> kActs = {
    &FunController::DoTarvoDance, &FunController::TurnToSpiderman, &FunController::DoRobatDance,
    &FunController::TurnToZombie, &FunController::FlutteringWing,  &FunController::FlyWithBallon,
};

// The entry at `index`, or nullptr past either end: a panel set up with short lists never reads past them.
template <class List>
auto entry(const List& list, int index) -> decltype(&list[0]) {
  return index >= 0 && static_cast<std::size_t>(index) < list.size() ? &list[static_cast<std::size_t>(index)] : nullptr;
}

int count(const auto& list) { return static_cast<int>(list.size()); }

void showPicture(engine::GameObject& object, const std::string& sprite) {
  auto* image = object.getComponent<engine::Image>();
  if (image == nullptr) return;
  image->sprite = sprite;
  image->SetNativeSize();
}

}  // namespace

void FunController::Start() {
  if (auto* jumper = player.get()) playerManager = jumper->getComponent<jumpers::PlayerManager>();
  const auto* director = game_flow::GameManager::instance.get();
  if (director == nullptr) return;
  switch (director->funMode) {
    case kButtonMode:
      OfferButtons();
      break;
    case 0:
    case 1:
    case 3:
      DoTransition();
      break;
    default:
      break;
  }
}

// A panel set up with fewer points, backgrounds or acts than buttons asked for makes the buttons it can
// make in full, leaves the rest out and says so in one line: a button without its place, its look or its
// act would be a broken button, and a missing button is only a smaller choice.
void FunController::OfferButtons() {
  showPicture(gameObject(), BGSprite);
  GenerateNonRepeativeIndex();
  const int possible = funButtonPrefab ? std::min({numberOfButtons, count(previousIndexes), count(buttonsPoints),
                                                   count(buttonOffSprites), count(buttonOnSprites)})
                                       : 0;
  int made = 0;
  for (int i = 0; i < possible; ++i) {
    engine::GameObject* point = buttonsPoints[static_cast<std::size_t>(i)].get();
    if (point == nullptr || entry(buttonSprites, previousIndexes[static_cast<std::size_t>(i)]) == nullptr) continue;
    GenerateButton(point->transform(), i);
    ++made;
  }
  if (made < numberOfButtons) {
    std::ostringstream line;
    line << "Fun panel: " << made << " of " << numberOfButtons << " fun buttons made (acts drawn "
         << count(previousIndexes) << ", button points " << count(buttonsPoints) << ", backgrounds "
         << count(buttonOffSprites) << " plain and " << count(buttonOnSprites) << " pressed, act icons "
         << count(buttonSprites) << " of " << kActCount << (funButtonPrefab ? "" : ", no button template") << ")";
    engine::Log::debug(line.str());
  }
}

void FunController::GenerateNonRepeativeIndex() {
  // Distinct draws from six acts run out after six: more would never finish.
  if (Lenght > kActCount) {
    engine::Log::debug("Fun panel: Lenght " + std::to_string(Lenght) + " is more than the " +
                       std::to_string(kActCount) + " acts; drawing " + std::to_string(kActCount));
    Lenght = kActCount;
  }
  previousIndexes.clear();
  for (int i = 0; i < Lenght; ++i) {
    do {
      Rand = engine::Random::range(0, kActCount);
    } while (std::find(previousIndexes.begin(), previousIndexes.end(), Rand) != previousIndexes.end());
    previousIndexes.push_back(Rand);
  }
}

void FunController::GenerateButton(engine::Transform& _buttonTransform, int _index) {
  if (!funButtonPrefab) return;
  engine::GameObject& button = gameObject().world().instantiate(funButtonPrefab, _buttonTransform.position(),
                                                                engine::identityRotation(), &transform());
  // On the interface a piece is placed by its UiRect: the button takes the point's place on the screen.
  auto* rect = button.getComponent<engine::UiRect>();
  const auto* mark = _buttonTransform.gameObject().getComponent<engine::UiRect>();
  if (rect != nullptr && mark != nullptr) rect->setPosition(mark->position());
  button.name = "Fun Button " + std::to_string(_index);
  if (const char* const* tag = entry(kButtonTags, _index)) button.tag = *tag;
  if (const std::string* sprite = entry(buttonOffSprites, _index)) showPicture(button, *sprite);
  AssignMethodToFunButton(button, _index);
}

void FunController::AssignMethodToFunButton(engine::GameObject& _funButton, int _index) {
  const int* drawn = entry(previousIndexes, _index);
  if (drawn == nullptr || *drawn < 0 || *drawn >= kActCount) return;
  const int act = *drawn;
  if (auto* button = _funButton.getComponent<engine::Button>()) {
    button->onClick.add([self = engine::Handle<FunController>(this),
                         pressed = engine::Handle<engine::GameObject>(_funButton), call = kActs[act]] {
      if (self && pressed) (self.get()->*call)(*pressed);
    });
  }
  SetFunButtonImage(_funButton, act);
}

void FunController::SetFunButtonImage(engine::GameObject& _funButton, int _act) {
  engine::Transform* icon = _funButton.transform().child(0);
  const std::string* sprite = entry(buttonSprites, _act);
  if (icon != nullptr && sprite != nullptr) showPicture(icon->gameObject(), *sprite);
}

// Each act has its own button and icon; the transition they lead to is, for now, the same for all.
void FunController::DoTarvoDance(engine::GameObject& _funButton) { PlayAct(_funButton); }
void FunController::TurnToSpiderman(engine::GameObject& _funButton) { PlayAct(_funButton); }
void FunController::DoRobatDance(engine::GameObject& _funButton) { PlayAct(_funButton); }
void FunController::TurnToZombie(engine::GameObject& _funButton) { PlayAct(_funButton); }
void FunController::FlutteringWing(engine::GameObject& _funButton) { PlayAct(_funButton); }
void FunController::FlyWithBallon(engine::GameObject& _funButton) { PlayAct(_funButton); }

void FunController::PlayAct(engine::GameObject& _funButton) {
  DisableButtons();
  if (auto* image = gameObject().getComponent<engine::Image>()) image->setEnabled(false);
  ChangeButtonSprite(_funButton);
  DoTransition();
}

void FunController::DisableButtons() {
  for (engine::Transform* child : transform().children()) child->gameObject().setActive(false);
}

void FunController::ChangeButtonSprite(engine::GameObject& _funButton) {
  for (int position = 0; position < count(kButtonTags); ++position) {
    if (_funButton.tag != kButtonTags[static_cast<std::size_t>(position)]) continue;
    if (const std::string* sprite = entry(buttonOnSprites, position)) showPicture(_funButton, *sprite);
    return;
  }
}

void FunController::DoTransition() {
  engine::GameObject* jumper = player.get();
  if (jumper == nullptr) return;
  if (auto* body = jumper->getComponent<engine::Rigidbody>()) body->isKinematic = true;
  jumper->setActive(false);
  engine::Handle<engine::GameObject> character;
  if (funCharacterPrefab) {
    engine::GameObject& made = gameObject().world().instantiate(
        funCharacterPrefab, jumper->transform().position() + kCharacterLift, engine::identityRotation());
    made.name = "Fun Character";
    character = made;
  }
  StartCoroutine(ReActivePlayer(character));
}

engine::Routine FunController::ReActivePlayer(engine::Handle<engine::GameObject> _character) {
  if (engine::GameObject* jumper = player.get()) {
    if (auto* animator = jumper->getComponent<engine::Animator>()) animator->speed = 0.0f;
  }
  auto wait = engine::seconds(kFunSeconds);
  co_await wait;
  if (engine::GameObject* character = _character.get()) gameObject().world().destroy(*character);
  engine::GameObject* jumper = player.get();
  if (jumper == nullptr) co_return;
  jumper->setActive(true);
  float push = 0.0f;
  if (auto* manager = playerManager.get()) {
    manager->isSlowed = false;
    manager->isFun = false;
    if (auto* camera = manager->cameraScript.get()) {
      camera->isZooming = false;
      camera->zoom = presentation::CameraScript::kZoomOut;
      camera->isFollowing = true;
    }
    push = manager->allVelocity;
  }
  if (auto* body = jumper->getComponent<engine::Rigidbody>()) {
    body->isKinematic = false;
    body->addForce(transform().up() * push, engine::ForceMode::Force);
  }
}

}  // namespace fun
