/*
 * Makes the game's window, either a visible one on the desktop or an invisible one that draws
 * offscreen. Both share a base that answers what needs no display, such as the language. The
 * visible window starts SDL's video and opens its surface while it is constructed, then hands that
 * surface to the window loop. The invisible one waits until drawing begins, and uses a surface
 * that is shared by the whole process.
 */
#include "engine/core/log.h"
#include "platform/platform.h"
#include "platform/window_loop.h"

namespace pelora {
namespace {

// Upright, 9 to 16. SizeThatFitsTheDesktop keeps this shape and does not exceed it.
constexpr Int2 kUsualSize{540, 960};
constexpr float kUsualDpi = 96;

// Looks at the first locale only. A missing list, an empty one or a code of three letters such as
// "fil" gives "en".
std::string PreferredLanguage() {
  const Owned<SDL_Locale, SDL_free> locales(SDL_GetPreferredLocales());
  const std::string language = locales && locales->language ? locales->language : "";
  return language.size() == 2 ? language : "en";
}

/// What does not depend on being seen.
class SdlWindow : public Window {
 public:
  explicit SdlWindow(const WindowOptions& options) : language(options.language) {}

  Insets UnsafeInsets() override { return {}; }
  std::shared_ptr<void> BeginDrawingOnThisThread() override { return MakeContextForThisThread(); }
  void* GlFunction(const char* name) override { return SDL_GL_GetProcAddress(name); }
  std::string SystemLanguage() override { return language.empty() ? PreferredLanguage() : language; }

 private:
  std::string language;
};

class InvisibleWindow final : public SdlWindow {
 public:
  explicit InvisibleWindow(const WindowOptions& options)
      : SdlWindow(options), size(options.size.value_or(kUsualSize)) {}

  bool BeginDrawing() override {
    // Starting the graphics driver takes longer than most tests, so all games of a process share one context.
    static Offscreen& offscreen = *new Offscreen;
    // Another invisible window may have left the shared surface at its own size, so the size is
    // compared each time drawing begins.
    if (offscreen.video.IsRunning() && offscreen.surface.Size() != size) offscreen.surface.Open(size, 0);
    return offscreen.surface.MakeCurrent();
  }
  Int2 WindowSize() override { return size; }
  float Dpi() override { return kUsualDpi; }
  void OpenUrl(const std::string& url) override { EngineLog::Info("Opening {}", Excerpt(url)); }
  void KeepScreenOn(bool) override {}
  void ShowKeyboard(bool) override {}
  void RunLoop(Game&) override { throw std::logic_error("An invisible window has no loop"); }

 private:
  // The order of the members matters: the hint has to be set before `video` starts SDL, and the
  // surface needs the running video. The override priority lets the hint win over an
  // SDL_VIDEODRIVER in the environment.
  struct Offscreen {
    bool chosen = SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SdlSubsystem video{SDL_INIT_VIDEO};
    GlSurface surface;
  };

  Int2 size;
};

Int2 SizeThatFitsTheDesktop() {
  constexpr int kTitleBar = 48;
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return kUsualSize;
  // A usable height of 720 leaves 672, and a width of 378. One of 1040 leaves 992, which is cut to
  // 960. The height does not go below 240.
  const int height = std::clamp(desktop.h - kTitleBar, kUsualSize.y / 4, kUsualSize.y);
  // Multiplied first, because 540 / 960 is 0 in whole numbers.
  return {height * kUsualSize.x / kUsualSize.y, height};
}

/// Without a display SDL falls back on a driver that shows nothing, and the game would run unseen.
bool FellBackOnNoDisplay() {
  // The driver's name is null while video is not running, so this may only be asked after a
  // successful start.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  // SDL_GetHint also sees the environment variable, so whoever asks for one of these drivers by
  // name gets it.
  return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

class VisibleWindow final : public SdlWindow {
 public:
  explicit VisibleWindow(const WindowOptions& options) : SdlWindow(options) {
    // Otherwise SDL reports a finger as a mouse as well, and one touch would arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front counts as a click in the game too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // One attempt. The hint comes before the start of video, which reads it, and the start before
    // the size, which asks SDL for the desktop. Without a display StartVideo throws, which ends
    // the second attempt too.
    const auto open = [&](bool throughEgl) {
      SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, throughEgl ? "1" : "0");
      StartVideo();
      return surface.Open(options.size.value_or(SizeThatFitsTheDesktop()), flags);
    };
    // Under X11, EGL is ready sooner than GLX, but not every display has it.
    if (!open(true) && !open(false)) {
      throw std::runtime_error(fmt::format("The window cannot be opened: {}", SDL_GetError()));
    }
    // On a desktop SDL starts with text input on; here it waits for ShowKeyboard.
    SDL_StopTextInput();
  }

  bool BeginDrawing() override { return surface.MakeCurrent(); }
  Int2 WindowSize() override { return surface.Size(); }
  bool KeepsPicture() override { return surface.KeepsPicture(); }
  // Can be larger than WindowSize, since the window is opened with SDL_WINDOW_ALLOW_HIGHDPI.
  Int2 WindowBufferSize() override { return surface.BufferSize(); }

  float Dpi() override {
    // Stays 0 when SDL cannot tell, which leads to the usual value. The display is looked up on
    // each call, as the window may have been dragged to another.
    float dpi = 0;
    SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(surface.Handle()), &dpi, nullptr, nullptr);
    return dpi > 0 ? dpi : kUsualDpi;
  }

  void OpenUrl(const std::string& url) override {
    if (SDL_OpenURL(url.c_str()) != 0)
      EngineLog::Warning("{} cannot be opened: {}", Excerpt(url), SDL_GetError());
  }

  void KeepScreenOn(bool on) override { on ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }
  void ShowKeyboard(bool shown) override { shown ? SDL_StartTextInput() : SDL_StopTextInput(); }

  void RunLoop(Game& game) override {
    if (!BeginDrawing()) throw std::runtime_error("Pelora needs OpenGL ES 3 to draw");
    RunWindowLoop(surface, game);
  }

 private:
  /// Afresh, because SDL chooses between EGL and GLX as it starts.
  void StartVideo() {
    // Xlib would first read the system's long table of accent keys, for which the game has no use.
    const bool skipsAccents = !std::getenv("XCOMPOSEFILE") && setenv("XCOMPOSEFILE", "/dev/null", 0) == 0;
    // Ends the subsystem of an earlier attempt before it starts the new one.
    video.emplace(SDL_INIT_VIDEO);
    // Only what was set here is taken back, so a value of the user's own stays, and programs
    // started later do not inherit this one.
    if (skipsAccents) unsetenv("XCOMPOSEFILE");
    if (!video->IsRunning() || FellBackOnNoDisplay())
      throw std::runtime_error("There is no display to open a window on");
  }

  // Declared before the surface, so that video is still running when the surface is destroyed.
  std::optional<SdlSubsystem> video;
  GlSurface surface;
};

}  // namespace

std::shared_ptr<Window> MakeWindow(const WindowOptions& options) {
  if (options.visible) return std::make_shared<VisibleWindow>(options);
  return std::make_shared<InvisibleWindow>(options);
}

}  // namespace pelora
