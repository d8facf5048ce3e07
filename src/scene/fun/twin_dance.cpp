// The twins' dance, from the top each time.
#include "scene/fun/twin_dance.h"

namespace scene {

const engine::CallTable& TwinDance::calls() const {
  static const auto table = engine::CallTable::of<TwinDance>({
      {"ProcesAfterFun", &TwinDance::ProcesAfterFun},
      {"ResumeJump", &TwinDance::ResumeJump},
      {"ResetState", &TwinDance::ResetState},
  });
  return table;
}

void TwinDance::Start() { dance(); }

void TwinDance::ProcesAfterFun(std::string /*funName*/) { dance(); }

void TwinDance::dance() {
  if (anim) anim->Play(state, 0.0f);
}

}  // namespace scene
