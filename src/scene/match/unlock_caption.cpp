// The unlock panel's lines, rewritten only when the shown item changes.
#include "scene/match/unlock_caption.h"

#include "scene/match/match_values.h"

namespace scene {

void UnlockCaption::LateUpdate() {
  const engine::Text* name = itemName.get();
  if (name == nullptr || name->text == shownFor_) return;
  shownFor_ = name->text;
  const match_values::UnlockLines lines = match_values::unlockLines(shownFor_);
  if (kind) kind->text = lines.kind;
  if (hint) hint->text = lines.hint;
}

}  // namespace scene
