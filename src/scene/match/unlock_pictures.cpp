// Unlock pictures by item: moves as acrobats and arrows, acts as their character, boosters as their thing.
#include "scene/match/unlock_pictures.h"

#include <utility>

#include "scene/parts/animator_pulse.h"

namespace scene {
namespace {

// Seconds per swell of the unlock picture: slow, a breathing badge rather than an alarm.
constexpr float kUnlockBeatSeconds = 1.4f;
constexpr std::string_view kClosed = "Closed";
constexpr std::string_view kGift = "🎁";

// Single code points only: the text backend draws each code point on its own, so sequences joined with
// zero-width joiners would come apart.
constexpr std::pair<std::string_view, std::string_view> kPictures[] = {
    // the ten moves
    {"Pike", "🐬"},
    {"Flip Back", "↩"},
    {"Fly", "🦅"},
    {"Straddle", "🤾"},
    {"Tuck", "🦔"},
    {"Twist", "🌪"},
    {"Sault", "🤸"},
    {"Spin Right", "🔃"},
    {"Flip Up", "⤴"},
    {"Flip Left", "🔄"},
    // the boosters
    {"Magical Circle", "💫"},
    {"Air Board", "🛹"},
    // the fun acts
    {"Flying Fart", "💨"},
    {"Zumper", "🧟"},
    {"UP!", "🎈"},
    {"Super Alfa", "🦸"},
    {"Swander", "💀"},
    {"Alfa Bird", "🕊"},
    {"Robot Dance", "🤖"},
    {"Penguins Fly!", "🐧"},
    {"Spider Alfa", "🕷"},
    {"Twin Jumpers", "👯"},
    {"Velmo Dance", "🎩"},
    {"Shake it!", "💃"},
    {"Jumper Kast", "🔮"},
    {"Piddle Pan", "💦"},
};

}  // namespace

std::string_view unlockEmoji(std::string_view item) {
  for (const auto& [name, glyph] : kPictures) {
    if (name == item) return glyph;
  }
  return kGift;
}

std::shared_ptr<const engine::AnimatorController> unlockPictureController(const std::vector<std::string>& items) {
  std::vector<std::string> states{std::string(kClosed)};
  for (const std::string& item : items) {
    if (!item.empty()) states.push_back(item);
  }
  return beatController(states, kUnlockBeatSeconds);
}

void UnlockPicture::LateUpdate() {
  if (!animator || !picture) return;
  const std::string& state = animator->currentStateName();
  picture->text = state == kClosed ? std::string(kGift) : std::string(unlockEmoji(state));
}

}  // namespace scene
