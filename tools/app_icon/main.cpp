// app_icon FOLDER: writes the browser build's home-screen icons, icon-192.png and icon-512.png (the two sizes
// a web app manifest is expected to name), into FOLDER. Exits 1 when one cannot be written.
#include <cstdio>
#include <filesystem>
#include <string>

#include "app_icon/icon_painter.h"
#include "drawing/png_writer.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: app_icon FOLDER\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  for (const int size : {192, 512}) {
    const std::string path = (folder / ("icon-" + std::to_string(size) + ".png")).string();
    if (!drawing::writePng(app_icon::paintIcon(size), path)) {
      std::fprintf(stderr, "app_icon: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
