// The fingerprint of a match at the end of a run: where both jumpers and the see-saw are, both sides'
// scores, the result, where the game's random stream stands and the whole settings store, hashed to 64
// bits. Two runs with the same seed and the same finger end with the same hash, and a replay ends with its
// recording's.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class World;
}

namespace app {

// The world's match and the installed settings store. A scene without a match director (the loading panel
// still up) hashes its store alone.
std::uint64_t matchStateHash(const engine::World& world);

// The hash as 16 lowercase hexadecimal digits, as the "state" line and replay files show it.
std::string stateHashText(std::uint64_t hash);
// The hash those 16 digits stand for; nullopt for any other text.
std::optional<std::uint64_t> parseStateHash(std::string_view text);

}  // namespace app
