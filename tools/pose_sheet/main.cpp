// pose_sheet <controller.json> <sheet.png> [state ...]
// Loads the character's controller and clips with the engine's loader, poses the acrobat rig at eight
// evenly spaced times of each state's clip, and paints one labelled row of side-view stick figures per
// state. A move's frames are tinted by phase: opening yellow, body red, closing green. Each row's timings
// are printed as well. Naming states draws only those rows.
#include <cstdio>
#include <string>
#include <vector>

#include "drawing/pixel_font.h"
#include "drawing/png_writer.h"
#include "drawing/raster.h"
#include "engine/animation/animation_files.h"
#include "engine/animation/rig_pose.h"
#include "engine/game_object.h"
#include "engine/world.h"
#include "scene/jumpers/acrobat_rig.h"
#include "stick_figure.h"

namespace {

using drawing::Image;
using drawing::Rgb;

constexpr int kFrames = 8;
constexpr int kCell = 120;         // pixels, square
constexpr int kLabelWidth = 210;   // pixels
constexpr int kHeaderHeight = 24;  // pixels
constexpr float kPixelsPerUnit = 46.0f;
constexpr int kGroundMargin = 14;  // pixels below the feet of a standing figure
constexpr int kTextScale = 2;

constexpr Rgb kPaper{246, 246, 243};
constexpr Rgb kOpening{252, 240, 196};
constexpr Rgb kBody{250, 212, 206};
constexpr Rgb kClosing{212, 240, 210};
constexpr Rgb kInk{40, 40, 48};
constexpr Rgb kGround{190, 186, 178};

// The time of the clip's first event that calls `call`, or a negative number.
float eventTime(const engine::AnimationClip& clip, const std::string& call) {
  for (const engine::AnimationEvent& event : clip.events) {
    if (event.call == call) return event.time;
  }
  return -1.0f;
}

Rgb cellTint(const engine::AnimationClip& clip, float time) {
  const float started = eventTime(clip, "AcrobatStarted");
  const float ended = eventTime(clip, "EndAnimation");
  if (started < 0.0f || ended < 0.0f) return kPaper;
  if (time < started) return kOpening;
  return time < ended ? kBody : kClosing;
}

void printTimings(int row, const engine::AnimatorState& state, const engine::AnimationClip& clip) {
  std::printf("row %2d: %-13s clip %-12s %.2f s%s", row, state.name.c_str(), clip.name.c_str(), clip.length,
              clip.loop ? " loop" : "");
  if (!state.next.empty()) std::printf(", then %s", state.next.c_str());
  std::printf("\n       ");
  for (const engine::AnimationEvent& event : clip.events) {
    std::printf(" %s%s%s@%.2f", event.call.c_str(), event.arg.empty() ? "" : ":", event.arg.c_str(), event.time);
  }
  std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s <controller.json> <sheet.png> [state ...]\n", argv[0]);
    return 2;
  }
  const engine::Loaded<engine::AnimatorController> loaded = engine::loadAnimatorController(argv[1]);
  if (!loaded) {
    std::fprintf(stderr, "%s\n", loaded.error.c_str());
    return 1;
  }
  const engine::AnimatorController& controller = *loaded.value;

  std::vector<int> rows;
  for (int i = 3; i < argc; ++i) {
    const int state = controller.findState(argv[i]);
    if (state < 0) {
      std::fprintf(stderr, "no state named \"%s\"\n", argv[i]);
      return 1;
    }
    rows.push_back(state);
  }
  if (rows.empty()) {
    for (int i = 0; i < static_cast<int>(controller.states.size()); ++i) rows.push_back(i);
  }

  engine::World world;
  engine::GameObject& acrobat = scene::buildAcrobatRig(world, "Acrobat", "Costume");
  // The player's resting facing: turned to look along +x, so the side camera sees its right side.
  acrobat.transform().localPosition = engine::Vector3(0.0f);
  acrobat.transform().setLocalEulerAngles({0.0f, 90.0f, 0.0f});
  engine::RigPose rig;
  rig.bind(acrobat, controller.clips.bones, "pose_sheet");

  Image sheet(kLabelWidth + kFrames * kCell, kHeaderHeight + static_cast<int>(rows.size()) * kCell, kPaper);
  for (int frame = 0; frame < kFrames; ++frame) {
    const std::string label = std::to_string(frame) + "/" + std::to_string(kFrames - 1);
    const int x = kLabelWidth + frame * kCell + (kCell - drawing::textWidth(label, kTextScale)) / 2;
    drawing::drawText(sheet, x, 5, label, kTextScale, kInk);
  }
  drawing::drawText(sheet, 8, 5, "OF THE CLIP:", kTextScale, kInk);

  for (std::size_t r = 0; r < rows.size(); ++r) {
    const engine::AnimatorState& state = controller.states[rows[r]];
    const engine::AnimationClip& clip = controller.clipOf(rows[r]);
    printTimings(static_cast<int>(r) + 1, state, clip);

    const int top = kHeaderHeight + static_cast<int>(r) * kCell;
    sheet.fillRect(0, top, sheet.width(), 1, kGround);
    drawing::drawText(sheet, 8, top + 40, state.name, kTextScale, kInk);
    char length[32];
    std::snprintf(length, sizeof length, "%.2f S%s", clip.length, clip.loop ? " LOOP" : "");
    drawing::drawText(sheet, 8, top + 62, length, kTextScale, kInk);

    for (int frame = 0; frame < kFrames; ++frame) {
      const float time = clip.length * static_cast<float>(frame) / (kFrames - 1);
      const int left = kLabelWidth + frame * kCell;
      sheet.fillRect(left + 1, top + 1, kCell - 2, kCell - 2, cellTint(clip, time));
      const float groundY = static_cast<float>(top + kCell - kGroundMargin);
      sheet.fillRect(left + 6, static_cast<int>(groundY), kCell - 12, 1, kGround);
      rig.apply(clip, time, 0.0f);
      pose_sheet::drawStickFigure(sheet, acrobat, {left + kCell / 2.0f, groundY, kPixelsPerUnit});
    }
  }
  if (!drawing::writePng(sheet, argv[2])) {
    std::fprintf(stderr, "cannot write %s\n", argv[2]);
    return 1;
  }
  std::printf("wrote %s: %zu rows of %d frames\n", argv[2], rows.size(), kFrames);
  return 0;
}
