/*
 * Answers for the running program and its screen out of the platform's host and settings. The
 * screen is a centred part of the window, and its size, offset and safe area all derive from the
 * same window size.
 */
#include "engine/application.h"

#include "engine/core/run_static.h"
#include "engine/pace.h"
#include "engine/render/rendering.h"
#include "engine/scene/life_cycle.h"

namespace pelora {
namespace {

constexpr float kWidestShape = 3.0f / 4;

RunStatic<int> targetFrameRate{60};
RunStatic<int> qualityLevel{1};

// At least 1 each way, even if the host reports 0.
Vec2 WindowSize() { return glm::max(GetPlatform().host->WindowSize(), 1); }

}  // namespace

std::string Application::Setting(std::string_view key) {
  const auto found = GetPlatform().settings.find(key);
  return found == GetPlatform().settings.end() ? std::string() : found->second;
}

void Application::SendFocus(bool focused) { LifeCycle::SendFocus(focused); }
int Application::TargetFrameRate() { return targetFrameRate; }
void Application::SetTargetFrameRate(int framesPerSecond) {
  targetFrameRate = std::max(framesPerSecond, 1);
  Pace::NoteRateAsked();
}
int Application::QualityLevel() { return qualityLevel; }
void Application::SetQualityLevel(int level) { qualityLevel = std::clamp(level, 0, 1); }

Vec2 Screen::Size() {
  const Vec2 window = WindowSize();
  // A window of 1600 by 1000 gives a screen 750 wide, with an offset of 425; one of 600 by 1000 is
  // used whole.
  return {std::min(window.x, std::ceil(window.y * kWidestShape)), window.y};
}

Vec2 Screen::WindowOffset() { return glm::floor((WindowSize() - Size()) / 2.0f); }

Rect Screen::SafeArea() {
  const Host::Insets insets = GetPlatform().host->UnsafeInsets();
  // The insets count from the window's edges, hence the shift by the offset. An inset narrower
  // than the side bar would give a negative edge, which the intersection cuts to 0.
  const Rect safe{Vec2(insets.left, insets.bottom) - WindowOffset(),
                  WindowSize() - Vec2(insets.right, insets.top) - WindowOffset()};
  return safe.Intersection({Vec2(0), Size()});
}

Bitmap Screen::Capture() {
  // If nothing was drawn, the picture is plain black at the screen's size.
  return Rendering::DrawScreen(true) ? Rendering::ReadScreen()
                                     : Bitmap(int(Width()), int(Height()), {0, 0, 0, 255});
}

}  // namespace pelora
