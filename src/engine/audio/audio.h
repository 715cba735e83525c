// What holds for all sound at once.
#pragma once

#include <functional>
#include <string_view>

namespace pelora::Audio {

float MasterVolume();
void SetMasterVolume(float volume);

/// Holds every source but those that ignore it, as an advertisement must. What begins meanwhile waits.
bool IsPaused();
void SetPaused(bool paused);

/// Hears of each sound that begins on a source that is not muted, until the game ends.
void SetPlayListener(std::function<void(std::string_view label)> listener);

// For the game loop.

/// Once a frame, after the game's code has run: starts what was asked for and passes on changes of volume.
void Update();
/// Holds all sound at once, and closes the microphone.
void SetInBackground(bool background);

}  // namespace pelora::Audio
