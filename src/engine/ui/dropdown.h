// A drop-down list (the debug editor panel's fun-mode choice): shows the chosen option; a click opens the
// list of options over everything else, a click on an option chooses it and closes the list, a click
// anywhere else closes it.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/selectable.h"
#include "engine/ui/ui_handlers.h"
#include "engine/ui/ui_rect.h"

namespace engine {

class Dropdown : public Selectable {
 public:
  using Selectable::Selectable;

  std::vector<std::string> options;
  // Called with the new index after each change of the chosen option.
  UiHandlers<int> onValueChanged;

  // How the chosen option and the open list are drawn: sizes and padding in reference pixels.
  float fontSize = 48.0f;
  float padding = 24.0f;
  Color textColor{0.15f, 0.15f, 0.2f, 1.0f};
  Color itemColor{1.0f, 1.0f, 1.0f, 1.0f};
  Color chosenItemColor{0.82f, 0.88f, 1.0f, 1.0f};

  // The chosen option's index (0 when there are no options).
  int value() const { return value_; }
  // Chooses an option (kept within the list) and reports it if it changed.
  void setValue(int index);
  // What a click on an option of the open list does: choose it and close the list.
  void choose(int index);
  // The chosen option's text; empty without options.
  std::string captionText() const;

  bool isExpanded() const { return expanded_; }
  void show() { expanded_ = true; }
  void hide() { expanded_ = false; }

  // The rows of the open list in window pixels, one per option, each as tall as the control: below it,
  // or above it when the list would run off the bottom of the window.
  std::vector<ScreenRect> listRows(const ScreenRect& own) const;

  void OnDisable() override { hide(); }

 protected:
  void click() override { expanded_ = !expanded_; }

 private:
  int value_ = 0;
  bool expanded_ = false;
};

}  // namespace engine
