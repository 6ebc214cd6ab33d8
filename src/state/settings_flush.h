#pragma once
// Settings and marks the player changes outside a stage (game mode, music and
// sound, the word book's unread marks and badge) reach the disk within a
// second, so a phone that kills the app keeps them. The first change after a
// quiet second is flushed at once; later ones in that second go together at
// its end. Counted in real time: a paused or ad-held stage does not hold them.
// Main thread only.
namespace engine {
class Engine;
}

namespace SettingsFlush {

inline constexpr double kInterval = 1.0;

// Makes the store's pending changes durable now or at the end of the current second.
void request(engine::Engine& engine);

}  // namespace SettingsFlush
