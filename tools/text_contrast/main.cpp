// The text contrast meter: for each label named on the command line, the contrast of its words' colour
// against what lies just around its letters in a screenshot (see letter_contrast.h).
//
//   text_contrast SHOT.png "NAME:X,Y,W,H:RRGGBB" ...     (rectangle in pixels from the top left)
#include <cstdio>
#include <string>

#include "engine/sdl/sdl_picture.h"
#include "letter_contrast.h"

namespace {

struct Label {
  std::string name;
  text_contrast::Area area;
  engine::Color colour;
};

bool parse(const std::string& argument, Label& label) {
  const auto first = argument.find(':');
  const auto last = argument.rfind(':');
  if (first == std::string::npos || last == first) return false;
  label.name = argument.substr(0, first);
  text_contrast::Area& a = label.area;
  if (std::sscanf(argument.c_str() + first + 1, "%d,%d,%d,%d", &a.x, &a.y, &a.width, &a.height) != 4) return false;
  unsigned rgb = 0;
  if (std::sscanf(argument.c_str() + last + 1, "%x", &rgb) != 1) return false;
  label.colour = {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
                  static_cast<float>(rgb & 0xFF) / 255.0f, 1.0f};
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: text_contrast SHOT.png NAME:X,Y,W,H:RRGGBB ...\n");
    return 2;
  }
  const auto shot = engine::sdl::loadPicture(argv[1]);
  if (!shot) {
    std::fprintf(stderr, "cannot read %s\n", argv[1]);
    return 2;
  }
  for (int i = 2; i < argc; ++i) {
    Label label;
    if (!parse(argv[i], label)) {
      std::fprintf(stderr, "not NAME:X,Y,W,H:RRGGBB: %s\n", argv[i]);
      return 2;
    }
    const text_contrast::Reading reading = text_contrast::readLetters(*shot, label.area, label.colour);
    if (reading.letterPixels == 0) {
      std::printf("%-24s no letters of that colour in the rectangle\n", label.name.c_str());
    } else {
      std::printf("%-24s %6d letter px  %5.2f : 1\n", label.name.c_str(), reading.letterPixels, reading.contrast);
    }
  }
  return 0;
}
