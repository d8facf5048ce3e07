// The frame's hook for the settings store: writes that met the file out of reach are committed at a later frame,
// never by making one wait.
#pragma once

namespace engine {

class World;

// Adds a frame system that asks the installed store to commit its waiting writes once a frame, in the late work.
// The store lives beside the world, so a scene reload does not touch it.
void installSettingsSystem(World& world);

}  // namespace engine
