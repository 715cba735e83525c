#include "engine/render/rendering.h"

#include <limits>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/application.h"
#include "engine/core/run_static.h"
#include "engine/render/damage.h"
#include "engine/render/gl.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/painter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace pelora::Rendering {
namespace {

constexpr int kSamples = 4;
constexpr Color kSideBars = Color::Hex(0x5b3550);
/// Past this many rectangles drawn and not yet copied to the window, one round them all is copied instead.
constexpr size_t kMostCopies = 4;
/// A window that changes size gets a new buffer, whose pixels are undefined, when it is next drawn into. The
/// software rasteriser makes it at the very copy that follows the change; a display that makes it a frame
/// later would otherwise be given only a part. So the whole screen is copied this many times after a change.
constexpr int kWholeCopiesAfterChange = 2;

/// One thing that a camera sees: a renderer or a whole canvas.
struct Item {
  enum Pass { kSolid, kMask, kBlended };

  Pass pass;
  int order;
  float distance;
  size_t treeOrder;
  Renderer* renderer;
  Canvas* canvas;
  Mat4 world;
  /// A solid mesh bent by bones, such as Pelora, comes after the scenery, which may then be kept.
  bool bent = false;
  /// One of the solid meshes without bones that come before all else, which the screen may keep.
  bool scenery = false;

  /// Solid things go from near to far, so that what is hidden is never shaded.
  auto SortKey() const {
    return std::tuple(pass, order, bent, pass == kSolid ? distance : -distance, treeOrder);
  }
};

/// Which of a camera's things are drawn.
enum class Drawing { kAll, kScenery, kAllButScenery };

struct State {
  Painter painter;
  std::unique_ptr<Framebuffer> screen, multisampled;
  std::vector<Camera*> cameras;
  std::vector<Item> items;
  Ref<Object> preparedScene;
  /// How the screen lay in the window when it was last copied there.
  struct Shown {
    Int2 screen, window, offset;
    bool operator==(const Shown&) const = default;
  };
  std::optional<Shown> shown;
  /// What has been drawn into the screen since it was last copied to the window.
  std::vector<Rect> unshown;
  int wholeCopiesDue = 0;
  /// The screen's scenery, its first steps (its buffer, the clear and the solid meshes without bones),
  /// drawn apart and kept multisampled, so that a redraw copies it in place of drawing it again while only
  /// what stands in front of it changes.
  struct Scenery {
    std::unique_ptr<Framebuffer> buffer;
    Camera* camera = nullptr;  ///< Only a screen drawn through one camera keeps it.
    size_t steps = 0;          ///< Of the sketch under way.
    Color background;
    bool shown = false;  ///< Copied into this frame's redraws.
  } scenery;
};
RunStatic<State> state;

Mat4 LocalDrawMatrix(const Object& object) {
  Mat4 matrix = object.LocalMatrix();
  matrix[0] *= object.drawScale.x;
  matrix[1] *= object.drawScale.y;
  return matrix;
}

void DrawElement(const Object& element, const Mat4& parentWorld) {
  if (!element.IsActiveSelf()) return;
  Painter& painter = state->painter;
  const Painter::Scope outer = painter.scope;
  const Mat4 world = parentWorld * LocalDrawMatrix(element);
  painter.scope.tint = painter.scope.tint * element.drawTint;
  for (const auto& component : element.Components()) {
    auto* drawable = dynamic_cast<Drawable*>(component.get());
    if (drawable && drawable->IsEnabled()) drawable->Draw(painter, world);
  }
  if (painter.scope.tint.a > 0) {
    for (const Object* child : element.Children()) DrawElement(*child, world);
  }
  painter.scope = outer;
}

void DrawCanvas(const Canvas& canvas) {
  const Object* parent = canvas.object.Parent();
  DrawElement(canvas.object, parent ? parent->WorldMatrix() : Mat4(1));
}

struct Gatherer {
  Camera& camera;
  Vec3 eye = camera.object.Position(), forward = camera.object.Rotation() * Vec3(0, 0, 1);

  void Add(Item::Pass pass, Renderer& renderer, const Mat4& world, Vec3 localPoint) const {
    const float distance = glm::dot(TransformPoint(world, localPoint) - eye, forward);
    state->items.push_back(
        {pass, renderer.sortingOrder, distance, state->items.size(), &renderer, nullptr, world});
  }

  void Gather(const Object& object, const Mat4& parentWorld) const {
    if (!object.IsActiveSelf()) return;
    if (Canvas* canvas = object.Get<Canvas>()) {
      if (canvas->camera.Get() != &camera || !canvas->IsEnabled()) return;
      state->items.push_back({Item::kBlended, canvas->sortingOrder, canvas->planeDistance,
                              state->items.size(), nullptr, canvas});
      return;
    }
    const Mat4 world = parentWorld * LocalDrawMatrix(object);
    for (const auto& component : object.Components()) {
      auto* renderer = dynamic_cast<Renderer*>(component.get());
      if (!renderer || !renderer->IsEnabled() || !(camera.cullingMask & MaskOf(object.layer))) continue;
      if (const auto* mesh = dynamic_cast<MeshRenderer*>(renderer)) {
        if (mesh->HasParts(false)) {
          Add(Item::kSolid, *renderer, world, mesh->LocalBounds().Center());
          state->items.back().bent = !mesh->bones.empty();
        }
        if (mesh->HasParts(true)) Add(Item::kBlended, *renderer, world, mesh->LocalBounds().Center());
      } else {
        Add(dynamic_cast<SpriteMask*>(renderer) ? Item::kMask : Item::kBlended, *renderer, world, Vec3(0));
      }
    }
    for (const Object* child : object.Children()) Gather(*child, world);
  }
};

void Clear(std::optional<Color> color) {
  if (!Damage::Shows("a clear", Fingerprint().Add(color.has_value()).Add(color.value_or(kClear)))) return;
  if (color) glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

/// Fills `items` with what the camera sees, in drawing order; answers whether any of it is solid.
bool Gather(Camera& camera) {
  state->items.clear();
  Gatherer{camera}.Gather(Scenes::Root(), Mat4(1));
  std::ranges::sort(state->items, {}, &Item::SortKey);
  for (Item& item : state->items) {
    if (item.pass != Item::kSolid || item.bent) break;
    item.scenery = true;
  }
  return !state->items.empty() && state->items[0].pass == Item::kSolid;
}

void DrawGathered(Camera& camera, bool anySolid, Drawing drawing = Drawing::kAll) {
  const Quat turn = camera.object.Rotation();
  const Vec3 eye = camera.object.Position() - turn * Vec3(0, 0, camera.orthographic ? 1e4f : 0);
  Painter& painter = state->painter;
  painter.Begin({camera.ViewProjection(), eye, turn * Vec3(1, 0, 0), turn * Vec3(0, 1, 0), camera.lightTint,
                 camera.PixelSize(), anySolid});
  const bool keeping = Damage::Sketching() && state->scenery.camera == &camera;
  for (const Item& item : state->items) {
    if (drawing == Drawing::kScenery && !item.scenery) break;
    // Its steps come from the kept scenery.
    if (drawing == Drawing::kAllButScenery && item.scenery) continue;
    if (item.canvas) {
      DrawCanvas(*item.canvas);
    } else if (item.pass == Item::kSolid) {
      static_cast<MeshRenderer*>(item.renderer)->DrawParts(painter, item.world, false);
    } else {
      item.renderer->Draw(painter, item.world);
    }
    painter.scope = {};
    if (keeping && item.scenery) state->scenery.steps = Damage::Noted();
  }
  painter.Flush();
}

void NoteUnshown(const Rect& pixels) {
  std::vector<Rect>& unshown = state->unshown;
  if (unshown.size() < kMostCopies) return unshown.push_back(pixels);
  Rect round = pixels;
  for (const Rect& rect : unshown) round = {glm::min(round.min, rect.min), glm::max(round.max, rect.max)};
  unshown.assign(1, round);
}

Framebuffer& Sized(std::unique_ptr<Framebuffer>& buffer, Int2 size, int samples) {
  if (!buffer || buffer->size != size) {
    buffer = std::make_unique<Framebuffer>(size, samples);
    Damage::Forget();
  }
  return *buffer;
}

/// The first step of the cameras' walk.
void UseBuffer(const Framebuffer& buffer, bool smooth) {
  if (!Damage::Shows("the cameras' buffer", Fingerprint().Add(smooth))) return;
  buffer.Bind();
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthFunc(GL_LEQUAL);
}

/// Draws `cameras` into `result`. Only meshes have edges that need multisampling. The screen may keep its
/// scenery, which `KeepScenery` brings up to date between the sketch and the redraws.
void DrawCameras(Framebuffer& result, std::unique_ptr<Framebuffer>& multisampled, Color blank,
                 bool keepScenery = false) {
  auto& cameras = state->cameras;
  const auto lastClearing = std::find_if(cameras.rbegin(), cameras.rend(),
                                         [](const Camera* c) { return c->background.has_value(); });
  if (lastClearing != cameras.rend()) cameras.erase(cameras.begin(), lastClearing.base() - 1);

  Camera* gathered = nullptr;
  bool anySolid = false;
  for (size_t i = 0; i < cameras.size() && !anySolid; ++i) anySolid = Gather(*(gathered = cameras[i]));
  const bool smooth = anySolid && Application::QualityLevel() > 0;
  Framebuffer& buffer = smooth ? Sized(multisampled, result.size, kSamples) : result;
  const bool sketching = Damage::Sketching();
  const Color background = cameras.empty() ? blank : cameras[0]->background.value_or(blank);
  State::Scenery& scenery = state->scenery;
  if (keepScenery && sketching) {
    const bool keeps = smooth && cameras.size() == 1 && Framebuffer::CopiesSamples();
    scenery.camera = keeps ? cameras[0] : nullptr;
    scenery.background = background;
    scenery.shown = false;
  }
  UseBuffer(buffer, smooth);

  const bool copied = keepScenery && scenery.shown && !sketching;
  if (copied) {
    Damage::ShowKept();
    scenery.buffer->CopySamplesTo(buffer, *DrawingLimit());
  } else {
    Clear(background);
    if (sketching && keepScenery && scenery.camera) scenery.steps = Damage::Noted();
  }
  for (Camera* camera : cameras) {
    if (camera != cameras[0]) Clear(std::nullopt);
    if (camera != gathered) anySolid = Gather(*(gathered = camera));
    DrawGathered(*camera, anySolid, copied ? Drawing::kAllButScenery : Drawing::kAll);
  }
  if (smooth && !sketching) multisampled->CopyTo(result, DrawingLimit());
}

float Area(const Rect& rect) { return rect.Size().x * rect.Size().y; }

/// Draws the kept scenery again where a step of it has changed since it was kept, or all of it when it is
/// new, and says whether the frame's redraws may copy it. Where the scenery itself changes over much of what
/// is drawn again, as in a garden where butterflies flit, it is drawn with the rest instead, and what was
/// kept waits for it to settle.
void KeepScenery(Int2 size, std::span<const Rect> redrawn) {
  State::Scenery& scenery = state->scenery;
  if (!scenery.camera) return Damage::Keep(0);
  if (!scenery.buffer || scenery.buffer->size != size) {
    scenery.buffer = std::make_unique<Framebuffer>(size, kSamples);
    Damage::Keep(0);
  }
  const std::optional<Rect> stale = Damage::KeptStale(scenery.steps, size);
  if (stale) {
    float redrawnArea = 0;
    for (const Rect& rect : redrawn) redrawnArea += Area(rect);
    const bool whole = *stale == Rect{Vec2(0), Vec2(size)};
    if (!whole && Area(*stale) * 2 > redrawnArea) return;
    // A walk of the scenery's steps alone, into its own buffer.
    Damage::BeginRedraw(*stale, scenery.steps);
    UseBuffer(*scenery.buffer, true);
    Clear(scenery.background);
    DrawGathered(*scenery.camera, Gather(*scenery.camera), Drawing::kScenery);
    Damage::EndRedraw();
    Damage::Keep(scenery.steps);
  }
  scenery.shown = true;
}

void ChooseCameras(const RenderTarget* target) {
  state->cameras.clear();
  for (const Ref<Camera>& camera : Camera::All()) {
    if (camera && camera->IsActiveAndEnabled() && camera->target.get() == target) {
      state->cameras.insert(std::ranges::upper_bound(state->cameras, camera->depth, {}, &Camera::depth),
                            camera.Get());
    }
  }
}

/// A scene's first picture needs many textures at once, and one by one they would stall it.
void PrepareNewScene() {
  if (std::exchange(state->preparedScene, Scenes::Active()) == Scenes::Active()) return;
  std::vector<Texture*> textures;
  const auto need = [&](const TexturePtr& texture, Vec2 pixels) {
    if (texture) textures.emplace_back(texture.get())->NoteShownAt(pixels);
  };
  const Camera* camera = Camera::Main();
  // The span of a flat thing on the screen, through a camera of either kind; none behind the camera.
  const auto shown = [camera](const Bounds& bounds) {
    if (!camera) return Vec2(0);
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (int corner = 0; corner < 8; ++corner) {
      const Vec3 point = camera->WorldToScreenPoint(bounds.Corner(corner));
      if (point.z <= 0) return Vec2(0);
      low = glm::min(low, Vec2(point));
      high = glm::max(high, Vec2(point));
    }
    return high - low;
  };
  for (Renderer* renderer : Scenes::Active().GetAllInChildren<Renderer>()) {
    if (!renderer->IsActiveAndEnabled() || renderer->color.a <= 0) continue;
    if (auto* image = dynamic_cast<Image*>(renderer); image && image->sprite) {
      need(image->sprite->texture, image->tiled ? Vec2(0) : ScreenRect(image->object).Size());
    } else if (auto* flat = dynamic_cast<SpriteRenderer*>(renderer); flat && flat->sprite) {
      need(flat->sprite->texture, shown(flat->WorldBounds()));
    } else if (auto* mesh = dynamic_cast<MeshRenderer*>(renderer)) {
      for (const MaterialPtr& material : mesh->materials)
        need(material ? material->texture : nullptr, Texture::kAnySize);
    }
  }
  if (!Scenes::Active().GetInChildren<MeshRenderer>()) {
    state->multisampled.reset();
    state->scenery.buffer.reset();
  }
  Texture::UploadTogether(std::move(textures));
}

void DrawOverlays(std::span<Canvas* const> canvases) {
  const Vec2 size = Screen::Size();
  if (!Damage::Sketching()) state->screen->Bind();
  state->painter.Begin(
      {.viewProjection = glm::orthoLH_NO(0.0f, size.x, 0.0f, size.y, -1e5f, 1e5f), .pixelSize = size});
  for (const Canvas* canvas : canvases) {
    if (canvas->IsOverlay()) DrawCanvas(*canvas);
  }
  state->painter.Flush();
}

}  // namespace

Mat4 DrawMatrix(const Object& object) {
  return object.Parent() ? DrawMatrix(*object.Parent()) * LocalDrawMatrix(object) : LocalDrawMatrix(object);
}

void DrawTarget(RenderTarget& target, Camera* only) {
  if (!BeginGl()) return;
  Canvas::FitAll();
  ChooseCameras(&target);
  if (only) state->cameras.assign(1, only);
  if (state->cameras.empty()) return;
  DrawCameras(target.Buffer(), target.multisampled, kClear);
  target.Changed();
}

bool DrawScreen(bool whole) {
  if (!BeginGl()) return false;
  // A frame that built a scene has done its share: it shows the last picture again, which the transition
  // that waited for the scene still covers, and the new scene's textures come with the next picture.
  const bool sameSize = state->screen && state->screen->size == Int2(Screen::Size());
  if (!whole && sameSize && Scenes::ActivatedThisFrame()) return true;
  const struct Patience {
    explicit Patience(bool whole) : before(std::exchange(Texture::patient, whole)) {}
    ~Patience() { Texture::patient = before; }
    bool before;
  } patience(whole);
  PrepareNewScene();
  for (const Ref<Camera>& camera : Camera::All()) {
    if (camera && camera->IsActiveAndEnabled() && camera->target) DrawTarget(*camera->target);
  }
  Canvas::FitAll();
  ChooseCameras(nullptr);
  std::span<Canvas* const> canvases = Canvas::InOrder();
  for (size_t i = canvases.size(); i-- > 0;) {
    if (!canvases[i]->opaque || !canvases[i]->IsOverlay()) continue;
    canvases = canvases.subspan(i);
    state->cameras.clear();
    break;
  }
  Framebuffer& screen = Sized(state->screen, Screen::Size(), 0);
  const auto draw = [&] {
    DrawCameras(screen, state->multisampled, Color::Hex(0xfff1dc), true);
    DrawOverlays(canvases);
  };
  Damage::BeginSketch();
  draw();
  const std::span<const Rect> redrawn = Damage::EndSketch(screen.size);
  if (!redrawn.empty()) KeepScenery(screen.size, redrawn);
  for (const Rect& changed : redrawn) {
    Damage::BeginRedraw(changed);
    draw();
    Damage::EndRedraw();
    NoteUnshown(changed);
  }
  return true;
}

void DrawWholeNext() { Damage::Forget(); }

void CopyScreenToWindow() {
  Host& host = *GetPlatform().host;
  const State::Shown now{state->screen->size, host.WindowSize(), Screen::WindowOffset()};
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // A window that kept the last picture, laid out as now, needs only what was drawn since. Its buffer may
  // already have a size that the game has not yet seen, and then it holds nothing drawn.
  const bool keeps = host.KeepsPicture();
  if (!keeps || host.WindowBufferSize() != now.window || std::exchange(state->shown, now) != now)
    state->wholeCopiesDue = kWholeCopiesAfterChange;
  if (state->wholeCopiesDue == 0) {
    for (const Rect& pixels : state->unshown) state->screen->CopyTo(0, now.offset, pixels);
  } else {
    --state->wholeCopiesDue;
    // A kept window's buffer is cleared even without side bars: it may be larger than the screen.
    if (keeps || now.screen != now.window) Clear(kSideBars);
    state->screen->CopyTo(0, now.offset);
  }
  state->unshown.clear();
}

Bitmap ReadScreen() { return state->screen->Read(); }

void WaitUntilDrawn() { glFinish(); }

}  // namespace pelora::Rendering
