// A picture on the interface: a named picture (or a flat colour), tinted, optionally filled only in part
// (progress bars, the match timer), switched on and off with the behaviour's enabled flag.
#pragma once

#include <string>

#include "engine/behaviour.h"
#include "engine/ui/ui_painter.h"

namespace engine {

class Image : public Behaviour {
 public:
  using Behaviour::Behaviour;

  // A name in the picture table; empty draws a flat rectangle of `color`.
  std::string sprite;
  Color color;
  FillMethod fillMethod = FillMethod::None;
  // Whether the image catches the finger (and so keeps it from controls drawn below it).
  bool raycastTarget = true;

  // 0 to 1: the share drawn when a fill method is set. Values outside are kept within 0 to 1.
  float fillAmount() const { return fillAmount_; }
  void setFillAmount(float amount);

  // Sizes the piece's UiRect to the picture's size in pixels (one picture pixel = one reference pixel),
  // pinning it to its anchor point. Nothing happens without a picture or a UiRect.
  void SetNativeSize();

 private:
  float fillAmount_ = 1.0f;
};

}  // namespace engine
