// Pictures kept on disk between runs, so a picture painted by code at one start is read back at the next
// instead of painted again. One file per picture in the cache's folder, valid only for the build of the game
// that wrote it: a new build may paint differently, so its stamp differs and it paints afresh.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/ui/ui_painter.h"

namespace engine {

class PictureCache {
 public:
  PictureCache() = default;  // keeps nothing
  PictureCache(std::filesystem::path folder, std::string stamp);

  // The picture this build stored under `name`; nothing when there is none, or it is another build's, or
  // its file is damaged.
  std::optional<Picture> read(const std::string& name) const;
  // Whether this cache has a folder to keep pictures in.
  bool keeps() const { return !folder_.empty(); }
  // Whether read would find the picture, without reading its pixels.
  bool holds(const std::string& name) const;
  // Stores a picture; a failure to write only means it is painted again next time.
  void write(const std::string& name, const Picture& picture) const;

 private:
  std::filesystem::path file(const std::string& name) const;
  bool openHeader(const std::string& name, std::ifstream& in, Picture& size) const;

  std::filesystem::path folder_;
  std::string stamp_;
};

}  // namespace engine
