// A box filter, level by level: each level is made from the one above it, as a GPU would.
#include "engine/render/mip_levels.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace engine {
namespace {

bool complete(const Picture& picture) {
  return picture.width > 0 && picture.height > 0 &&
         picture.rgba.size() >= static_cast<size_t>(picture.width) * picture.height * 4;
}

Picture halved(const Picture& above) {
  Picture level;
  level.width = std::max(above.width / 2, 1);
  level.height = std::max(above.height / 2, 1);
  level.rgba.resize(static_cast<size_t>(level.width) * level.height * 4);
  // A side already one pixel long is not halved: its pixels take the one source pixel twice.
  const int stepX = above.width > 1 ? 1 : 0;
  const int stepY = above.height > 1 ? 1 : 0;
  auto at = [&](int x, int y, int channel) {
    return static_cast<unsigned>(above.rgba[(static_cast<size_t>(y) * above.width + x) * 4 + channel]);
  };
  for (int y = 0; y < level.height; ++y) {
    const int top = y * 2 * stepY;
    for (int x = 0; x < level.width; ++x) {
      const int left = x * 2 * stepX;
      for (int channel = 0; channel < 4; ++channel) {
        const unsigned sum = at(left, top, channel) + at(left + stepX, top, channel) + at(left, top + stepY, channel) +
                             at(left + stepX, top + stepY, channel);
        level.rgba[(static_cast<size_t>(y) * level.width + x) * 4 + channel] = static_cast<std::uint8_t>((sum + 2) / 4);
      }
    }
  }
  return level;
}

}  // namespace

std::vector<Picture> mipLevels(const Picture& picture) {
  std::vector<Picture> levels;
  if (!complete(picture)) return levels;
  for (;;) {
    const Picture& above = levels.empty() ? picture : levels.back();
    if (above.width == 1 && above.height == 1) return levels;
    Picture next = halved(above);
    levels.push_back(std::move(next));
  }
}

}  // namespace engine
