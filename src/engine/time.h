// The game clock of one world: scaled and real time, the frame's durations, and the physics step.
#pragma once

namespace engine {

struct Time {
  // 1 normal, 0.3 slow motion, 0 frozen. Scales deltaTime, time and the physics steps.
  float timeScale = 1.0f;
  // Seconds of the current frame: scaled (during a physics step: the step length) and real.
  float deltaTime = 0.0f;
  float unscaledDeltaTime = 0.0f;
  // Seconds since the world started: scaled and real.
  double time = 0.0;
  double unscaledTime = 0.0;
  // Seconds of scaled time per physics step.
  float fixedDeltaTime = 0.02f;
  // A frame never counts for more than this many real seconds, so a stall cannot explode the physics.
  float maximumDeltaTime = 1.0f / 3.0f;
  int frameCount = 0;
  // Frames per second the window loop aims for (-1: as fast as possible), and vertical sync (0 = off).
  int targetFrameRate = -1;
  int vSyncCount = 1;
};

}  // namespace engine
