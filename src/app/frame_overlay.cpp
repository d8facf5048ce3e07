// The figures are turned into a picture only when they change, twice a second, so showing them costs
// one small quad a frame.
#include "app/frame_overlay.h"

#include <cstdio>

namespace app {
namespace {

constexpr double kPeriodSeconds = 0.5;
constexpr int kTextPixels = 24;
constexpr float kMargin = 8.0f;
constexpr float kPadding = 6.0f;
const engine::Color kBacking{0.0f, 0.0f, 0.0f, 0.6f};

}  // namespace

FrameOverlay::FrameOverlay(engine::UiPainter& painter, engine::TextRasterizer& text) : painter_(painter), text_(text) {}

// The overlay owns its texture; 0 means none has been made yet.
FrameOverlay::~FrameOverlay() {
  if (texture_ != 0) painter_.destroyTexture(texture_);
}

void FrameOverlay::frameDone(double now, double workSeconds, int rate) {
  // A negative `since_` marks the first call, which starts the first period.
  if (since_ < 0.0) since_ = now;
  ++frames_;
  work_ += workSeconds;
  const double elapsed = now - since_;
  if (elapsed < kPeriodSeconds) return;
  char figures[64];
  // 30 frames with 0.15 s of work in 0.5 s give "5.0 ms  60 fps". Neither divisor can be 0: this
  // frame is counted and the period has passed.
  std::snprintf(figures, sizeof figures, "%.1f ms  %.0f fps  (pace %d)", 1000.0 * work_ / frames_, frames_ / elapsed,
                rate);
  const engine::Picture picture = text_.render(figures, kTextPixels, engine::FontFace::Text);
  // The old texture is released before its id is overwritten and lost.
  if (texture_ != 0) painter_.destroyTexture(texture_);
  texture_ = painter_.createTexture(picture);
  width_ = picture.width;
  height_ = picture.height;
  since_ = now;
  frames_ = 0;
  work_ = 0.0;
}

void FrameOverlay::draw(int height) {
  if (texture_ == 0) return;
  // Here y grows upwards: in a 960 pixel window, a picture 24 high spans 922 to 946, and its
  // backing ends at 952, kMargin below the top.
  const engine::Vector2 min{kMargin + kPadding, static_cast<float>(height) - kMargin - kPadding - height_};
  const engine::Vector2 max = min + engine::Vector2(static_cast<float>(width_), static_cast<float>(height_));
  painter_.drawQuad({min - kPadding, max + kPadding, kBacking});
  painter_.drawQuad({min, max, {}, texture_});
}

}  // namespace app
