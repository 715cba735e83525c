/*
 * Finds sprites in the cooked index and brings their pictures to the graphics device on demand. A
 * sprite's texture holds only a way to decode; the first Bind, or UploadTogether before it, makes
 * the levels and uploads them. If a half was stored, later binds compare it with the largest size
 * noted and fetch the whole once that is needed. Making levels touches no graphics state and may
 * run on other threads, while Upload belongs to the thread with the context.
 */
#include "engine/render/texture.h"

#include <future>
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
  // The newline in front lets the first line be found by the same search as the others.
  std::string text = "\n" + Assets::Read("sprites/index.txt");
};

/// Safe on any thread.
Bitmap DecodePicture(const std::string& name, bool half) {
  const std::string file = half ? "sprites/" + name + ".half.webp" : PictureFileOf(name);
  // An empty answer sends MakeLevels on to the whole picture.
  if (half && !Assets::Exists(file)) return {};
  try {
    if (auto bitmap = GetPlatform().images->Decode(Assets::Read(file))) return std::move(*bitmap);
    throw std::runtime_error("its picture does not decode");
  } catch (const std::runtime_error& error) {
    EngineLog::Error("The asset {} is missing or damaged: {}", name, error.what());
    return {1, 1};
  }
}

std::shared_ptr<Sprite> ReadSprite(const std::string& name) {
  const auto index =
      Assets::Cached<SpriteIndex>("sprites/index", [] { return std::make_shared<SpriteIndex>(); });
  // The newline and the space make only a whole name match: "coin" does not find "coin_big".
  const size_t at = index ? index->text.find("\n" + name + " ") : std::string::npos;
  if (at == std::string::npos) throw std::runtime_error("there is no such sprite");

  std::istringstream line(index->text.substr(at, index->text.find('\n', at + 1) - at));
  auto sprite = std::make_shared<Sprite>();
  sprite->texture = std::make_shared<Texture>([name](bool half) { return DecodePicture(name, half); });
  line >> sprite->name >> sprite->size.x >> sprite->size.y >> sprite->pivot.x >> sprite->pivot.y;
  for (int side = 0; side < 4; ++side) line >> sprite->border[side];
  // A failed read makes the later ones fail too, so testing the last covers the whole line.
  if (!(line >> sprite->texture->repeat)) throw std::runtime_error("its line of the index is cut short");
  return sprite;
}

// Adding 127 rounds to the nearest: 101 at alpha 128 gives 13055 / 255 = 51, not 50. It must run
// once, and before any halving, or the colour of transparent pixels would bleed into the smaller
// copies.
void Premultiply(Bitmap& bitmap) {
  for (Pixel& p : bitmap.pixels) {
    if (p.a == 255) continue;
    p = {uint8_t((p.r * p.a + 127) / 255), uint8_t((p.g * p.a + 127) / 255), uint8_t((p.b * p.a + 127) / 255),
         p.a};
  }
}

/// The graphics driver could do this, but a software one first spends 100 ms compiling the way to.
Bitmap Halved(const Bitmap& bitmap) {
  // Sizes round down, as the device expects of its levels: of 5 columns the half has 2, and the
  // fifth is not read. A side of 1 stays 1, its only row or column being counted twice.
  Bitmap half(std::max(bitmap.width / 2, 1), std::max(bitmap.height / 2, 1));
  for (int y = 0; y < half.height; ++y) {
    const Pixel* low = &bitmap.pixels[size_t(2 * y) * bitmap.width];
    const Pixel* high = low + (bitmap.height > 1 ? bitmap.width : 0);
    for (int x = 0; x < half.width; ++x) {
      const int left = 2 * x, right = left + (bitmap.width > 1);
      const auto mean = [&](uint8_t Pixel::*channel) {
        return uint8_t(
            (low[left].*channel + low[right].*channel + high[left].*channel + high[right].*channel + 2) / 4);
      };
      half.At(x, y) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
    }
  }
  return half;
}

}  // namespace

Texture::Texture(Bitmap pixels) : bitmap(std::move(pixels)) {}
Texture::Texture(std::function<Bitmap(bool)> decode) : decode(std::move(decode)) {}

Texture::~Texture() {
  if (handle) glDeleteTextures(1, &handle);
}

Bitmap& Texture::Pixels() {
  // From here on the kept pixels count as made at run time: IsCooked turns false, and later levels
  // come from them, without smaller copies.
  if (bitmap.IsEmpty() && decode) bitmap = decode(false);
  return bitmap;
}

void Texture::Bind(int unit) {
  glActiveTexture(GL_TEXTURE0 + unit);
  if (stale) {
    // Letting go of a running decode waits for its thread, and keeps its older picture from
    // replacing the new one.
    sharper = {};
    Upload(MakeLevels());
  } else if (WouldSharpen()) {
    if (patient)
      Upload(sharper.valid() ? sharper.get() : MakeLevels());
    else
      Sharpen();
  }
  glBindTexture(GL_TEXTURE_2D, handle);
}

uint64_t Texture::Version() {
  // The number changes on each call until a Bind has settled the picture.
  if (stale || WouldSharpen()) Changed();
  return version;
}

bool Texture::WouldSharpen() const { return halved && !IsShownSmall(Vec2(storedShape) * 2.0f); }

void Texture::Sharpen() {
  if (!sharper.valid()) {
    // The thread gets its own copy of the decoder and does not touch the texture.
    sharper = std::async(std::launch::async, [decode = decode] {
      Bitmap whole = decode(false);
      Premultiply(whole);
      return Chain(std::move(whole), false);
    });
  } else if (sharper.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
    Upload(sharper.get());
  }
}

Texture::Levels Texture::Chain(Bitmap first, bool halved) {
  Levels levels{.copies = {}, .halved = halved};
  levels.copies.push_back(std::move(first));
  while (levels.copies.back().pixels.size() > 1) levels.copies.push_back(Halved(levels.copies.back()));
  return levels;
}

Texture::Levels Texture::MakeLevels() const {
  if (!IsCooked()) {
    // Made at run time, it may change every frame, which is too often to make smaller copies of it.
    Levels levels;
    // Works on a copy, since the kept pixels must stay unmultiplied for the next change. An empty
    // picture becomes one pixel, as storage cannot have a side of 0.
    Premultiply(levels.copies.emplace_back(bitmap.IsEmpty() ? Bitmap(1, 1) : bitmap));
    return levels;
  }

  // Once it has outgrown its half, it is never halved again.
  Bitmap first = stale ? decode(true) : Bitmap();
  bool halved = false;
  if (!first.IsEmpty()) {
    const Vec2 whole = Vec2(first.width, first.height) * 2.0f;
    // A picture this large takes longer to decode than a frame lasts, so its half stands in until it has
    // come.
    constexpr float kSlowToDecode = 1e6f;
    // A half of 500 by 500 stands for 1000 by 1000, which just counts as slow, so it is used even
    // when shown large, unless patient.
    halved = IsShownSmall(whole) || (!patient && whole.x * whole.y >= kSlowToDecode);
  }
  if (!halved) first = decode(false);
  Premultiply(first);
  // Without a cooked half, the whole is halved here, to spare the device a copy it would not read.
  if (!halved && stale && IsShownSmall({first.width, first.height})) {
    first = Halved(first);
    halved = true;
  }
  return Chain(std::move(first), halved);
}

bool Texture::IsShownSmall(Vec2 fullSize) const {
  // Where the device turns from one copy to the next.
  constexpr float kTurn = 0.707f;
  // One side is enough, because the device picks its copy by the side that shrinks more. A picture
  // of 1000 by 1000 is small until it has been shown at least 707 both ways.
  return largestShown.x < fullSize.x * kTurn || largestShown.y < fullSize.y * kTurn;
}

void Texture::Upload(const Levels& levels) {
  stale = false;
  Changed();
  halved = levels.halved;
  const glm::ivec3 shape(levels.copies[0].width, levels.copies[0].height, levels.copies.size());
  // The same shape is overwritten in place. Filter and wraps are set only with new storage, so
  // `repeat` must be set before the first upload.
  if (std::exchange(storedShape, shape) != shape) {
    // The device's storage cannot be resized, only replaced.
    glDeleteTextures(1, &handle);
    glGenTextures(1, &handle);
    glBindTexture(GL_TEXTURE_2D, handle);
    glTexStorage2D(GL_TEXTURE_2D, shape.z, GL_RGBA8, shape.x, shape.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shape.z > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
  glBindTexture(GL_TEXTURE_2D, handle);
  for (int i = 0; i < shape.z; ++i) {
    const Bitmap& level = levels.copies[i];
    glTexSubImage2D(GL_TEXTURE_2D, i, 0, 0, level.width, level.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    level.pixels.data());
  }
}

void Texture::UploadTogether(std::vector<Texture*> textures) {
  std::erase_if(textures,
                [](const Texture* texture) { return !texture || !texture->stale || !texture->IsCooked(); });
  // Sorting by address brings duplicates together, so that no picture is decoded twice.
  std::ranges::sort(textures);
  textures.erase(std::unique(textures.begin(), textures.end()), textures.end());
  // The largest first: it takes longest, and the small ones pass it by on the other threads.
  std::ranges::stable_sort(textures, std::greater{}, [](const Texture* texture) {
    return texture->largestShown.x * texture->largestShown.y;
  });

  // Only a few are under way at a time, so that their pixels are never all in memory twice.
  constexpr size_t kAhead = 4;
  std::vector<std::future<Levels>> decoding;
  for (size_t i = 0; i < textures.size(); ++i) {
    // The count of decodes begun is also the next index: with ten pictures, 0 to 3 start at once,
    // and 4 starts after the first upload.
    while (decoding.size() < std::min(i + kAhead, textures.size())) {
      decoding.push_back(std::async(std::launch::async, &Texture::MakeLevels, textures[decoding.size()]));
    }
    textures[i]->Upload(decoding[i].get());
  }
}

RenderTarget::RenderTarget(int width, int height) : size(width, height) {}
RenderTarget::~RenderTarget() = default;

Framebuffer& RenderTarget::Buffer() {
  if (!buffer) buffer = std::make_unique<Framebuffer>(size, 0);
  return *buffer;
}

void RenderTarget::Bind(int unit) { Buffer().BindTexture(unit); }

Bitmap RenderTarget::Read() {
  // Without a graphics device the caller still gets a bitmap of the target's size, with nothing
  // drawn.
  if (!BeginGl()) return {size.x, size.y};
  Rendering::DrawTarget(*this);
  return Buffer().Read();
}

SpritePtr LoadSprite(std::string_view name) {
  return Assets::Cached<Sprite>(name, [&] { return ReadSprite(std::string(name)); });
}

std::string PictureFileOf(std::string_view spriteName) {
  const std::string small = fmt::format("sprites/{}.png", spriteName);
  return Assets::Exists(small) ? small : fmt::format("sprites/{}.webp", spriteName);
}

TexturePtr LoadTexture(std::string_view spriteName) {
  // Holding the texture holds its sprite, so that the two leave the cache together.
  const SpritePtr sprite = LoadSprite(spriteName);
  return sprite ? TexturePtr(sprite, sprite->texture.get()) : nullptr;
}

SpritePtr MakeSprite(Bitmap pixels, std::string name) {
  // The size is taken first, because the pixels are moved away on the next line.
  const Vec2 size(pixels.width, pixels.height);
  return MakeSprite(std::make_shared<Texture>(std::move(pixels)), size, std::move(name));
}

SpritePtr MakeSprite(TexturePtr texture, Vec2 size, std::string name) {
  // Pivot, border and uv keep their defaults: centred, no border, the whole texture.
  return std::make_shared<const Sprite>(Sprite{std::move(name), std::move(texture), size});
}

}  // namespace pelora
