// Drop-downs: the chosen index and the layout of the open list.
#include "engine/ui/dropdown.h"

#include <algorithm>

namespace engine {

void Dropdown::setValue(int index) {
  const int last = std::max(static_cast<int>(options.size()) - 1, 0);
  const int chosen = std::clamp(index, 0, last);
  if (chosen == value_) return;
  value_ = chosen;
  onValueChanged.invoke(value_);
}

void Dropdown::choose(int index) {
  setValue(index);
  hide();
}

std::string Dropdown::captionText() const {
  return value_ < static_cast<int>(options.size()) ? options[value_] : std::string();
}

std::vector<ScreenRect> Dropdown::listRows(const ScreenRect& own) const {
  const float rowHeight = own.size().y;
  const float listHeight = rowHeight * static_cast<float>(options.size());
  const bool below = own.min.y - listHeight >= 0.0f;
  std::vector<ScreenRect> rows;
  // Options read from the top down either way: the first one is the top row.
  const float top = below ? own.min.y : own.max.y + listHeight;
  for (size_t i = 0; i < options.size(); ++i) {
    const float bottom = top - rowHeight * static_cast<float>(i + 1);
    rows.push_back({{own.min.x, bottom}, {own.max.x, bottom + rowHeight}});
  }
  return rows;
}

}  // namespace engine
