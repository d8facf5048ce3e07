// Wrapping pictures as SDL surfaces for SDL_image, and back.
#include "engine/sdl/sdl_picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/log.h"

namespace engine::sdl {

bool savePng(const Picture& picture, const std::string& path) {
  // The surface below reads straight from this buffer, so it must hold at least width * height * 4
  // bytes: 540 x 960 needs 2,073,600. The cast to size_t comes first, so the product is not worked
  // out in int.
  if (picture.width <= 0 || picture.height <= 0 ||
      picture.rgba.size() < static_cast<size_t>(picture.width) * picture.height * 4) {
    Log::debug("No picture to write to " + path);
    return false;
  }
  // The surface borrows the picture's pixels instead of copying them, so the picture must outlive
  // it, and freeing the surface leaves them alone. Rows are packed: 540 pixels give a pitch of
  // 2160 bytes.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(picture.rgba.data()), picture.width, picture.height,
                                         32, picture.width * 4, SDL_PIXELFORMAT_RGBA32);
  const bool written = surface && IMG_SavePNG(surface, path.c_str()) == 0;
  if (!written) Log::debug("The picture cannot be written to " + path + " (" + IMG_GetError() + ")");
  if (surface) SDL_FreeSurface(surface);
  return written;
}

Picture toPicture(SDL_Surface* surface) {
  SDL_Surface* rgba = surface ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  if (!rgba) return {};
  Picture picture;
  picture.width = rgba->w;
  picture.height = rgba->h;
  picture.rgba.resize(static_cast<size_t>(rgba->w) * rgba->h * 4);
  const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
  // Copied row by row because SDL may pad its rows: pitch can exceed width * 4, while a Picture's
  // rows have no gaps.
  for (int y = 0; y < rgba->h; ++y) {
    std::memcpy(picture.rgba.data() + static_cast<size_t>(y) * rgba->w * 4,
                pixels + static_cast<size_t>(y) * rgba->pitch, static_cast<size_t>(rgba->w) * 4);
  }
  SDL_FreeSurface(rgba);
  return picture;
}

std::optional<Picture> loadPicture(const std::string& path) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) return std::nullopt;
  Picture picture = toPicture(loaded);
  SDL_FreeSurface(loaded);
  // A failed conversion shows up here as an empty picture of width 0.
  if (picture.width <= 0) return std::nullopt;
  return picture;
}

}  // namespace engine::sdl
