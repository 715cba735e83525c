// The running program and its screen, as the game sees them.
#pragma once

#include <string>

#include "engine/platform.h"

namespace pelora {

namespace Application {

/// A key of the settings file; empty when it is not set.
std::string Setting(std::string_view key);
inline DateTime Now() { return GetPlatform().calendar(); }
inline const std::string& Version() { return GetPlatform().version; }
inline std::string SystemLanguage() { return GetPlatform().host->SystemLanguage(); }
inline void OpenUrl(const std::string& url) { GetPlatform().host->OpenUrl(url); }
inline void KeepScreenOn(bool on) { GetPlatform().host->KeepScreenOn(on); }

/// Tells every component that the game lost or regained the player's attention.
void SendFocus(bool focused);

/// An upper limit: the display's rate still holds.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

/// Level 0 drops multisampling; level 1, the default, has it.
int QualityLevel();
void SetQualityLevel(int level);

}  // namespace Application

/// The part of the window that shows the game, in pixels from its lower left. It is never wider than 3:4.
namespace Screen {

Vec2 Size();
inline float Width() { return Size().x; }
inline float Height() { return Size().y; }
/// Clear of notches and system bars.
Rect SafeArea();
inline float Dpi() { return GetPlatform().host->Dpi(); }
/// Where the screen's lower left corner lies in the window.
Vec2 WindowOffset();
/// Draws the game as it stands and reads the picture back.
Bitmap Capture();

}  // namespace Screen
}  // namespace pelora
