/*
 * Opens a camera while playing and reads its pictures into one sprite, which stays the same object
 * throughout. `playing` records the wish and `feed` holds the device, so dropping `feed` alone
 * lets `Update` open it again.
 */
#include "engine/render/live_texture.h"

#include "engine/platform.h"

namespace pelora {

LiveTexture::LiveTexture(CameraDevice device, Int2 wishedSize, int framesPerSecond)
    : device(std::move(device)),
      wishedSize(wishedSize),
      framesPerSecond(framesPerSecond),
      sprite(
          std::make_shared<Sprite>(Sprite{this->device.name, std::make_shared<Texture>(Bitmap()), Vec2(1)})) {
}

void LiveTexture::Play() {
  if (!feed) feed = GetPlatform().cameras->Open(device.name, wishedSize, framesPerSecond);
  playing = true;
}

void LiveTexture::Pause() {
  feed.reset();
  playing = false;
}

void LiveTexture::Update() {
  if (!playing) return;
  try {
    Play();  // Takes the device again after a stay in the background.
    Bitmap& picture = sprite->texture->Pixels();
    if (!feed->Read(picture)) return;
    sprite->size = Vec2(picture.width, picture.height);
    sprite->texture->Apply();
  } catch (const std::runtime_error& error) {
    EngineLog::Error("The camera has stopped: {}", error.what());
    // Comes before the event, so that a handler that calls `Play` is not undone.
    Pause();
    onFailed();
  }
}

void LiveTexture::OnPause(bool paused) {
  if (paused) feed.reset();
}

}  // namespace pelora
