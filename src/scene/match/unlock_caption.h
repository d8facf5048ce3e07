// UnlockCaption: the unlock panel's two lines about the item the director names on it: what kind of thing it
// is, under its name, and where the player meets it, over the button. They follow the shown name, so the
// director only names the item.
#pragma once

#include <string>

#include "engine/behaviour.h"
#include "engine/handle.h"
#include "engine/ui/text.h"

namespace scene {

class UnlockCaption : public engine::Behaviour {
 public:
  using Behaviour::Behaviour;

  engine::Handle<engine::Text> itemName;  // written by the director
  engine::Handle<engine::Text> kind;
  engine::Handle<engine::Text> hint;

  // After the director's Start and Update, so the lines change in the frame the name does.
  void LateUpdate() override;

 private:
  std::string shownFor_;
};

}  // namespace scene
