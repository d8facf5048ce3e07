// The painted costumes of the fun acts: the zombie's rags, the spider hero's web and the skeleton's bones.
// The act puts one material on every part of the body, so each picture is laid out for how the shapes
// wrap it: round parts (head, trunk, limbs) take u once round them, starting at the rig's right side and
// reaching its front at a quarter, and v from top to bottom (a capsule's caps take the top and bottom
// quarter, its straight part the middle half); each face of a box (pelvis, hands, feet) takes the whole
// picture.
#pragma once

#include <memory>

#include "engine/ui/ui_painter.h"

namespace scene {

// The same picture for the life of the program, each one painted on first use.
std::shared_ptr<const engine::Picture> zombieSkin();
std::shared_ptr<const engine::Picture> spiderWeb();
std::shared_ptr<const engine::Picture> skeletonBones();

}  // namespace scene
