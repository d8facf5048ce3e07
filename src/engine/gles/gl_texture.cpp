// Uploading pictures and reading the framebuffer back (GL keeps the bottom row first; pictures the top).
#include "engine/gles/gl_texture.h"

#include <algorithm>
#include <cstring>

#include "engine/render/mip_levels.h"

namespace engine::gles {

GLuint uploadTexture(const Picture& picture, bool repeat) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const bool complete = picture.width > 0 && picture.height > 0 &&
                        picture.rgba.size() >= static_cast<size_t>(picture.width) * picture.height * 4;
  // A broken picture becomes one white pixel: the quad still shows its colour.
  static const std::uint8_t white[4] = {255, 255, 255, 255};
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, complete ? picture.width : 1, complete ? picture.height : 1, 0, GL_RGBA,
               GL_UNSIGNED_BYTE, complete ? picture.rgba.data() : white);
  const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  if (repeat) {
    // Tiled ground seen at a slant shrinks a lot with distance: it needs the smaller levels. They are made
    // here rather than by glGenerateMipmap, which costs Mesa's software renderer a shader build each start.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    GLint level = 0;
    for (const Picture& smaller : mipLevels(picture)) {
      glTexImage2D(GL_TEXTURE_2D, ++level, GL_RGBA, smaller.width, smaller.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                   smaller.rgba.data());
    }
  } else {
    // Pictures for the interface are painted near the size they are shown at; smaller levels would add a
    // third to their memory for no visible gain.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  }
  return texture;
}

Picture readFramebuffer(int width, int height) {
  Picture picture;
  picture.width = std::max(width, 0);
  picture.height = std::max(height, 0);
  const size_t row = static_cast<size_t>(picture.width) * 4;
  std::vector<std::uint8_t> bottomUp(row * picture.height);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  picture.rgba.resize(bottomUp.size());
  for (int y = 0; y < picture.height; ++y) {
    std::memcpy(picture.rgba.data() + row * y, bottomUp.data() + row * (picture.height - 1 - y), row);
  }
  // The UI's blending leaves partial alpha behind; the screen itself is opaque.
  for (size_t i = 3; i < picture.rgba.size(); i += 4) picture.rgba[i] = 255;
  return picture;
}

}  // namespace engine::gles
