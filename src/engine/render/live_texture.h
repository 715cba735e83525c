// What one of the machine's cameras sees, as a sprite that keeps itself up to date.
#pragma once

#include "engine/camera_devices.h"
#include "engine/core/event.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"

namespace pelora {

/// The device is held only while this plays and the game is in the foreground.
class LiveTexture : public Component {
 public:
  LiveTexture(CameraDevice device, Int2 wishedSize, int framesPerSecond = 30);

  const CameraDevice device;
  /// The camera broke down while it played; that has been logged.
  Event<> onFailed;

  /// Clear until the first picture has come.
  SpritePtr GetSprite() const { return sprite; }
  /// Empty until then.
  const Bitmap& Pixels() const { return sprite->texture->Pixels(); }

  /// Throws when the camera cannot be opened.
  void Play();
  /// Keeps the last picture.
  void Pause();
  bool IsPlaying() const { return playing; }

 protected:
  void Update() override;
  void OnPause(bool paused) override;
  void OnDisable() override { feed.reset(); }

 private:
  Int2 wishedSize;
  int framesPerSecond;
  std::shared_ptr<Sprite> sprite;
  std::unique_ptr<CameraFeed> feed;
  bool playing = false;
};

}  // namespace pelora
