// The share of the window the 3D scene is drawn at: the player's setting (--render-scale, kept as
// RENDER_SCALE), or else chosen from how the window's frames fare and kept for later starts
// (AUTO_RENDER_SCALE): a step lower each time the frame pacer gives up 60, so that a big screen on a slow
// machine shades fewer pixels rather than playing at 30. The interface and its text are drawn at full
// size at any scale.
#pragma once

namespace app {

// In percent of the window's width and height.
inline constexpr int kSmallestRenderScale = 50;
inline constexpr int kRenderScaleStep = 25;

// The scale to draw the scene at now, 0.5 to 1.
float renderScale();

// The frames could not hold 60 at renderScale(): a scale chosen automatically steps down and is kept,
// unless it is the smallest already. Whether the scale changed.
bool lowerAutomaticRenderScale();

}  // namespace app
