// The unlock picture: one emoji picture per unlock item, shown by the state its animator plays (the match
// director plays the state named like the item), swelling gently while the unlock panel is up.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/behaviour.h"
#include "engine/handle.h"
#include "engine/ui/text.h"

namespace scene {

// The emoji that pictures an unlock item; a gift for a name without its own picture.
std::string_view unlockEmoji(std::string_view item);

// States for every non-empty item of the unlock list (plus "Closed", the default), each a slow beat.
std::shared_ptr<const engine::AnimatorController> unlockPictureController(const std::vector<std::string>& items);

class UnlockPicture : public engine::Behaviour {
 public:
  using Behaviour::Behaviour;

  engine::Handle<engine::Animator> animator;
  engine::Handle<engine::Text> picture;  // the emoji label in the middle of the card

  // After the animation phase, so a state played this frame shows this frame.
  void LateUpdate() override;
};

}  // namespace scene
