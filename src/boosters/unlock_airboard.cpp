// The showcase board's bounce.
#include "boosters/unlock_airboard.h"

#include "boosters/fly_saw_controller.h"

namespace boosters {

void UnlockAirboard::OnCollisionEnter(const engine::Collision& /*collision*/) {
  if (auto* board = anim.get()) board->Play(FlySawController::kBounceClip);
}

}  // namespace boosters
