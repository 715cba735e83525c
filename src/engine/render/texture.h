// Pictures: textures, the sprites cut from them, and targets that cameras draw into.
#pragma once

#include <atomic>
#include <functional>
#include <future>
#include <memory>
#include <string>

#include "engine/core/bitmap.h"

namespace pelora {

class Framebuffer;

/// A cooked picture is decoded and sent to the graphics device only when it is first needed.
class Texture {
 public:
  explicit Texture(Bitmap pixels);
  /// `decode` is asked whenever the pixels are needed and not at hand. When asked for `half` the size, it
  /// answers nothing unless that is cheaper.
  explicit Texture(std::function<Bitmap(bool half)> decode);
  Texture(const Texture&) = delete;
  virtual ~Texture();

  bool repeat = false;

  /// The pixels, to read or to change; changes show after Apply.
  Bitmap& Pixels();
  void Apply() { stale = true; }

  // For the renderer.
  virtual void Bind(int unit);
  /// Another number whenever what it shows may have changed, as when it is next bound. No two pictures share
  /// one.
  virtual uint64_t Version();
  void Changed() { version = ++lastVersion; }
  /// Says how many pixels the whole picture spans where it is drawn. While that stays well under its own
  /// size, as on a small screen, the device would never read its largest copy and is not given it.
  void NoteShownAt(Vec2 pixels) { largestShown = glm::max(largestShown, pixels); }
  static constexpr Vec2 kAnySize{1e6f};
  /// While set, nothing stands in for a picture: each is decoded whole before it is drawn.
  static inline bool patient = false;
  /// Decodes those that are not on the device yet, side by side.
  static void UploadTogether(std::vector<Texture*> textures);

 protected:
  Texture() = default;

  uint64_t version = ++lastVersion;

 private:
  /// The picture as the device wants it: multiplied by alpha, and followed by ever smaller copies.
  struct Levels {
    std::vector<Bitmap> copies;
    bool halved = false;
  };

  bool IsShownSmall(Vec2 fullSize) const;
  /// Whether its half stands in for a whole that is wanted now.
  bool WouldSharpen() const;
  bool IsCooked() const { return bitmap.IsEmpty() && decode; }
  Levels MakeLevels() const;
  static Levels Chain(Bitmap first, bool halved);
  /// Brings the whole picture in place of its half, decoded on another thread while the half is shown.
  void Sharpen();
  void Upload(const Levels& levels);

  std::function<Bitmap(bool half)> decode;
  Bitmap bitmap;
  unsigned handle = 0;
  glm::ivec3 storedShape{0};  // Width, height and levels.
  Vec2 largestShown{0};
  bool stale = true, halved = false;
  std::future<Levels> sharper;
  static inline std::atomic<uint64_t> lastVersion = 0;
};

using TexturePtr = std::shared_ptr<Texture>;

class RenderTarget final : public Texture {
 public:
  RenderTarget(int width, int height);
  ~RenderTarget() override;

  Int2 Size() const { return size; }
  /// Draws the cameras that point at it, as things stand, and reads the picture back.
  Bitmap Read();

  // For the renderer, which calls Changed when it has drawn into it.
  void Bind(int unit) override;
  uint64_t Version() override { return version; }
  Framebuffer& Buffer();
  std::unique_ptr<Framebuffer> multisampled;

 private:
  Int2 size;
  std::unique_ptr<Framebuffer> buffer;
};

struct Sprite {
  std::string name;
  TexturePtr texture;
  Vec2 size{0};  ///< In canvas units.
  Vec2 pivot{0.5f};
  Vec4 border{0};  ///< Left, bottom, right, top.
  Rect uv{Vec2(0), Vec2(1)};
};

using SpritePtr = std::shared_ptr<const Sprite>;

SpritePtr LoadSprite(std::string_view name);
/// Which of the cooked files holds the sprite's picture.
std::string PictureFileOf(std::string_view spriteName);
TexturePtr LoadTexture(std::string_view spriteName);
/// A unit for each pixel.
SpritePtr MakeSprite(Bitmap pixels, std::string name);
SpritePtr MakeSprite(TexturePtr texture, Vec2 size, std::string name);

}  // namespace pelora
