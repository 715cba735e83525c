#include "engine/render/texture.h"

#include <sstream>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/platform.h"
#include "engine/render/gl.h"
#include "engine/render/rendering.h"

namespace pelora {
namespace {

/// The cooker's list of sprites: all that a scene needs to know before a picture is drawn.
struct SpriteIndex {
  std::string text = "\n" + Assets::Read("sprites/index.txt");
};

Bitmap DecodePicture(const std::string& name) {
  std::optional<Bitmap> bitmap;
  const std::string file = "sprites/" + name + ".png";
  if (Assets::Exists(file))
    Guard("reading a picture", [&] { bitmap = GetPlatform().images->Decode(Assets::Read(file)); });
  if (!bitmap) EngineLog::Error("The asset {} is missing or damaged: its picture does not decode", name);
  return bitmap ? std::move(*bitmap) : Bitmap(1, 1);
}

std::shared_ptr<Sprite> ReadSprite(const std::string& name) {
  const auto index =
      Assets::Cached<SpriteIndex>("sprites/index", [] { return std::make_shared<SpriteIndex>(); });
  const size_t at = index ? index->text.find("\n" + name + " ") : std::string::npos;
  if (at == std::string::npos) throw std::runtime_error("there is no such sprite");

  std::istringstream line(index->text.substr(at, index->text.find('\n', at + 1) - at));
  auto sprite = std::make_shared<Sprite>();
  sprite->texture = std::make_shared<Texture>([name] { return DecodePicture(name); });
  line >> sprite->name >> sprite->size.x >> sprite->size.y >> sprite->pivot.x >> sprite->pivot.y;
  for (int side = 0; side < 4; ++side) line >> sprite->border[side];
  if (!(line >> sprite->texture->repeat)) throw std::runtime_error("its line of the index is cut short");
  return sprite;
}

void Premultiply(Bitmap& bitmap) {
  for (Pixel& p : bitmap.pixels) {
    if (p.a == 255) continue;
    p = {uint8_t((p.r * p.a + 127) / 255), uint8_t((p.g * p.a + 127) / 255), uint8_t((p.b * p.a + 127) / 255),
         p.a};
  }
}

}  // namespace

Texture::Texture(Bitmap pixels) : bitmap(std::move(pixels)) {}
Texture::Texture(std::function<Bitmap()> decode) : decode(std::move(decode)) {}

Texture::~Texture() {
  if (handle) glDeleteTextures(1, &handle);
}

Bitmap& Texture::Pixels() {
  if (bitmap.IsEmpty() && decode) bitmap = decode();
  return bitmap;
}

void Texture::Bind(int unit) {
  if (!handle) glGenTextures(1, &handle);
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, handle);
  if (std::exchange(stale, false)) Upload();
}

void Texture::Upload() {
  const bool cooked = bitmap.IsEmpty() && decode;
  Bitmap upload = cooked ? decode() : bitmap;
  Premultiply(upload);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, upload.width, upload.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               upload.pixels.data());
  // Pictures made at run time may change every frame, which is too often to make smaller copies of them.
  if (cooked) glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, cooked ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

RenderTarget::RenderTarget(int width, int height) : size(width, height) {}
RenderTarget::~RenderTarget() = default;

Framebuffer& RenderTarget::Buffer() {
  if (!buffer) buffer = std::make_unique<Framebuffer>(size, 0);
  return *buffer;
}

void RenderTarget::Bind(int unit) { Buffer().BindTexture(unit); }

Bitmap RenderTarget::Read() {
  if (!BeginGl()) return {size.x, size.y};
  Rendering::DrawTarget(*this);
  return Buffer().Read();
}

SpritePtr LoadSprite(std::string_view name) {
  return Assets::Cached<Sprite>(name, [&] { return ReadSprite(std::string(name)); });
}

TexturePtr LoadTexture(std::string_view spriteName) {
  // Holding the texture holds its sprite, so that the two leave the cache together.
  const SpritePtr sprite = LoadSprite(spriteName);
  return sprite ? TexturePtr(sprite, sprite->texture.get()) : nullptr;
}

SpritePtr MakeSprite(Bitmap pixels, std::string name) {
  const Vec2 size(pixels.width, pixels.height);
  return MakeSprite(std::make_shared<Texture>(std::move(pixels)), size, std::move(name));
}

SpritePtr MakeSprite(TexturePtr texture, Vec2 size, std::string name) {
  return std::make_shared<const Sprite>(Sprite{std::move(name), std::move(texture), size});
}

}  // namespace pelora
