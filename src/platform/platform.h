// Makes the machine's side of the engine's interfaces. Each library is started on first use.
#pragma once

#include "engine/audio/audio_output.h"
#include "engine/audio/microphone.h"
#include "engine/camera_devices.h"
#include "engine/platform.h"
#include "engine/preferences.h"
#include "engine/web.h"

namespace pelora {

class Game;

struct WindowOptions {
  /// Without one: 540 x 960, or less if that does not fit the desktop.
  std::optional<Int2> size;
  /// An invisible window needs no display, opens no links and costs nothing until it is drawn in.
  bool visible = true;
  bool fullscreen = false;
  /// In place of the system's, unless empty.
  std::string language;
};

class Window : public Host {
 public:
  /// Plays the game until the window is closed or SIGINT or SIGTERM arrives. Throws for an invisible window,
  /// and when nothing can be drawn.
  virtual void RunLoop(Game& game) = 0;
};

/// Throws, saying why, when a visible window cannot be opened.
std::shared_ptr<Window> MakeWindow(const WindowOptions& options);

std::shared_ptr<ImageCodec> MakeImageCodec();
/// A font that cannot be read is logged, and has no letters.
std::shared_ptr<Typeface> MakeTypeface(std::filesystem::path fontFile);

/// Opens the device in the background at the first sound. Without one, or once it has gone away, it logs a
/// line and stays silent until it can open one again.
std::shared_ptr<AudioOutput> MakeAudioOutput();
std::shared_ptr<AudioOutput> MakeSilentAudioOutput();

std::shared_ptr<Microphone> MakeMicrophone();
/// Each recording hears the file from its beginning, on the game clock, and then silence. An empty path
/// makes a microphone that is not present. Throws when the file cannot be read.
std::shared_ptr<Microphone> MakeFileMicrophone(const std::filesystem::path& wav);

enum class CameraPace {
  /// The game takes the newest picture, and never waits for one.
  Live,
  /// The game clock says which picture is due, and the game waits for it: a run repeats under any load. The
  /// machine's own devices are left alone.
  GameClock,
};

/// The GStreamer sources in the settings `camera` and `back_camera`; without either, the machine's devices.
std::shared_ptr<CameraDevices> MakeCameraDevices(const decltype(Platform::settings)& settings,
                                                 CameraPace pace);

/// Throws, with a message for the player, when another copy of the game holds the folder.
std::shared_ptr<PreferenceStore> OpenPreferenceStore(const std::filesystem::path& dataFolder);

std::shared_ptr<Web> MakeWeb();

DateTime LocalNow();

}  // namespace pelora
