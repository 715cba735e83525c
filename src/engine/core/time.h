// The game clock, in seconds. It moves once a frame and stands still in the background.
#pragma once

#include <cstdint>

namespace pelora::Time {

inline constexpr float kFixedStep = 1.0f / 60;
/// A stall counts as no longer than this.
inline constexpr float kLongestFrame = 0.1f;

/// Scaled game time.
double Now();
float Delta();
double UnscaledNow();
float UnscaledDelta();
int64_t Frame();

/// A new scale holds from the next frame on.
float Scale();
void SetScale(float scale);
/// Holds scaled time still, whatever the scale: for things shown over a running game.
bool IsPaused();
void SetPaused(bool paused);

/// Begins a frame, for the game loop.
void Advance(float seconds);

}  // namespace pelora::Time
