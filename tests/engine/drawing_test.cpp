#include <fstream>
#include <thread>

#include "drive/romp.h"
#include "engine/animation/animator.h"
#include "engine/application.h"
#include "engine/assets/data.h"
#include "engine/assets/model.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/pace.h"
#include "engine/render/damage.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/rendering.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/warm_up.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/ads_manager.h"
#include "frame/scene_manager.h"
#include "support/pixels.h"
#include "support/play.h"
#include "support/showcase.h"

namespace pelora {
namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

SpritePtr Solid(Color color) { return MakeSprite(Bitmap(100, 100, Pixel::From(color)), "solid"); }

size_t Differing(const Bitmap& one, const Bitmap& other) {
  size_t count = 0;
  for (size_t i = 0; i < one.pixels.size(); ++i) count += one.pixels[i] != other.pixels[i];
  return count;
}

/// The picture as the game draws it, in the pieces that have changed, and the same picture drawn whole.
std::pair<Bitmap, Bitmap> PiecesAndWhole() {
  Bitmap pieces = Screen::Capture();
  Rendering::DrawWholeNext();
  return {std::move(pieces), Screen::Capture()};
}

/// A world unit is 100 pixels, and the origin is at (270, 480).
Camera& AddFlatCamera(Object& scene) {
  Camera& camera = AddMainCamera(scene);
  camera.object.At({0, 0, -10});
  camera.orthographic = true;
  camera.orthographicSize = 4.8f;
  camera.background = kBlack;
  return camera;
}

using DrawingTest = PlayTest;

TEST_F(DrawingTest, TheShowcaseIsDrawnAndAnswersAClick) {
  StartWith(BuildShowcase);
  for (const int quality : {0, 1}) {
    Application::SetQualityLevel(quality);
    const Bitmap picture = Screen::Capture();
    EXPECT_GT(CountNear(picture, game->See("Body")->rect, Showcase::kFur), 8000);
    EXPECT_GT(CountNear(picture, game->See("Coin")->rect, Color::Hex(0xffd45e)), 500);
    EXPECT_GT(CountNear(picture, game->See("Words")->rect, Showcase::kInk), 800);
    EXPECT_EQ(CountNear(picture, Showcase::kSparkle), 0);
  }

  const Rect overHerHead{{100, 150}, {440, game->See("Body")->rect.min.y}};
  EXPECT_EQ(CountNear(Screen::Capture(), overHerHead, Showcase::kFur), 0);
  Tap("Jump");
  EXPECT_TRUE(Heard("extras/boing"));
  game->Step(0.3f);
  EXPECT_GT(CountNear(Screen::Capture(), Showcase::kSparkle), 200);
  EXPECT_TRUE(WaitUntil(
      [&] {
        game->Step(0.1f);
        return CountNear(Screen::Capture(), overHerHead, Showcase::kFur) > 500;
      },
      0.3f));
}

TEST_F(DrawingTest, SpritesKeepTheirOrderMasksAndLayers) {
  StartWith([](Object& scene) {
    AddFlatCamera(scene).cullingMask = ~MaskOf(5);
    const auto add = [&](Color color, int order, Vec3 position) -> SpriteRenderer& {
      auto& renderer = scene.AddChild("Square").At(position).Add<SpriteRenderer>();
      renderer.sprite = Solid(color);
      renderer.sortingOrder = order;
      return renderer;
    };
    add(kRed, 1, {0, 0, 5});
    add(kGreen, 0, {0.5f, 0, 0});
    add(kWhite, 9, {0, 0, 0}).object.layer = 5;
    add(kBlue, 0, {0, 2, 0}).maskInteraction = MaskInteraction::VisibleInside;
    scene.AddChild("Mask").At({0.75f, 2, 0}).Add<SpriteMask>().sprite = Solid(kWhite);
    auto& line = scene.AddChild("Line").Add<LineRenderer>();
    line.points = {{-1, -2, 0}, {1, -2, 0}};
    line.startWidth = line.endWidth = 0.2f;
  });
  const Bitmap picture = Screen::Capture();
  EXPECT_EQ(CountNear(picture, kRed), 100 * 100);
  EXPECT_EQ(CountNear(picture, kGreen), 50 * 100);
  EXPECT_EQ(CountNear(picture, kBlue), 25 * 100);
  EXPECT_NEAR(CountNear(picture, kWhite), 200 * 20 + 314, 15);
}

TEST_F(DrawingTest, ATrailFollowsWhatMovesAndFadesBehindIt) {
  Ref<TrailRenderer> trail;
  StartWith([&](Object& scene) {
    AddFlatCamera(scene);
    trail = scene.AddChild("Star").At({-2, 0, 0}).Add<TrailRenderer>();
    trail->startWidth = trail->endWidth = 0.2f;
    trail->color = kGreen;
    trail->lifetime = 0.5f;
  });
  Tweens::LocalMoveX(trail->object, 2, 0.25f).SetEase(Ease::Linear);
  game->Step(0.3f);
  EXPECT_NEAR(CountNear(Screen::Capture(), {{60, 460}, {480, 500}}, kGreen), 400 * 20 + 314, 100);
  game->Step(0.5f);
  EXPECT_EQ(CountNear(Screen::Capture(), kGreen), 0);
}

TEST_F(DrawingTest, ImagesAreFilledClippedFadedAndWrittenAtRunTime) {
  Ref<Image> image;
  StartWith([&](Object& scene) {
    Object& window = scene.AddChild("Canvas").Add<Canvas>().object.AddChild("Window").Sized({400, 100});
    image = window.AddChild("Image").Sized({400, 400}).Add<Image>(Solid(kRed));
  });
  image->fillAmount = 0.25f;
  for (const auto fill : {Image::Fill::Horizontal, Image::Fill::Vertical, Image::Fill::Radial}) {
    image->fill = fill;
    EXPECT_NEAR(CountNear(Screen::Capture(), kRed), 200 * 200 / 4, 10);
  }
  EXPECT_NEAR(CountNear(Screen::Capture(), {{270, 0}, {540, 480}}, kRed), 100 * 100, 10);

  image->fill = Image::Fill::None;
  image->object.Parent()->Add<ClipRect>();
  image->sprite->texture->Pixels() = Bitmap(4, 4, Pixel::From(kBlack));
  image->sprite->texture->Apply();
  image->object.Parent()->Add<CanvasGroup>().SetAlpha(0.5f);
  EXPECT_EQ(CountNear(Screen::Capture(), Color::Hex(0x80786e)), 200 * 50);
}

TEST_F(DrawingTest, APictureFirstShownSmallIsSharpWhenItGrows) {
  Bitmap stripes(200, 200, Pixel::From(kBlack));
  for (size_t i = 0; i < stripes.pixels.size(); i += 2) stripes.pixels[i] = Pixel::From(kRed);
  const auto texture = std::make_shared<Texture>([&](bool half) { return half ? Bitmap() : stripes; });
  Ref<Object> picture;
  StartWith([&](Object& scene) {
    picture = scene.AddChild("Canvas").Add<Canvas>().object.AddChild("Picture").Sized({200, 200});
    picture->Add<Image>(MakeSprite(texture, {200, 200}, "stripes"));
  });
  EXPECT_EQ(CountNear(Screen::Capture(), {0.5f, 0, 0}), 100 * 100);
  picture->Scaled(2);
  EXPECT_EQ(CountNear(Screen::Capture(), kRed), 100 * 200);
  Quit();
}

TEST_F(DrawingTest, ALargePictureShowsItsHalfUntilTheWholeHasComeButACaptureWaitsForIt) {
  // Green in half and red in whole, so that the picture tells which of the two the device has.
  const auto large = [] {
    return std::make_shared<Texture>([](bool half) {
      return half ? Bitmap(600, 500, Pixel::From(kGreen)) : Bitmap(1200, 1000, Pixel::From(kRed));
    });
  };
  const auto show = [&](TexturePtr texture) {
    StartWith([texture](Object& scene) {
      scene.AddChild("Canvas")
          .Add<Canvas>()
          .object.AddChild("Picture")
          .Sized({2400, 2000})
          .Add<Image>(MakeSprite(texture, {2400, 2000}, "large"));
    });
  };
  const auto middle = [] { return Rendering::ReadScreen().At(270, 480); };

  show(large());
  game->Step(0, true);
  EXPECT_EQ(middle(), Pixel::From(kGreen));
  EXPECT_TRUE(WaitUntil([&] {
    game->Step(0, true);
    return middle() == Pixel::From(kRed);
  }));

  show(large());
  EXPECT_EQ(Screen::Capture().At(270, 480), Pixel::From(kRed));
  Quit();
}

TEST_F(DrawingTest, ACameraDrawsIntoItsTargetWithAClearBackground) {
  const auto target = std::make_shared<RenderTarget>(96, 96);
  StartWith([&](Object& scene) {
    Camera& camera = AddFlatCamera(scene);
    camera.target = target;
    camera.background = kClear;
    scene.AddChild("Square").At({0, 2.3f, 0}).Add<SpriteRenderer>().sprite = Solid(kGreen);
  });
  const Bitmap picture = target->Read();
  EXPECT_EQ(picture.At(48, 71), Pixel::From(kGreen));
  EXPECT_EQ(picture.At(48, 25).a, 0);
}

// Only what has changed is drawn again, so each of these must show in the next picture and leave no trace.
TEST_F(DrawingTest, EveryChangeShowsInTheNextPictureAndLeavesNothingBehind) {
  SpriteRenderer *moving = nullptr, *painted = nullptr, *tinted = nullptr, *cover = nullptr;
  Image* label = nullptr;
  MeshRenderer* body = nullptr;
  Object* paw = nullptr;
  const auto paintable = MakeSprite(Bitmap(100, 100, Pixel::From(kGreen)), "paintable");
  StartWith([&](Object& scene) {
    AddFlatCamera(scene);
    const auto add = [&](Color color, Vec3 position) {
      auto& renderer = scene.AddChild("Square").At(position).Add<SpriteRenderer>();
      renderer.sprite = Solid(color);
      return &renderer;
    };
    moving = add(kRed, {-2, 3, 0});
    painted = add(kWhite, {0, 3, 0});
    painted->sprite = paintable;
    tinted = add(kWhite, {2, 3, 0});
    add(kBlue, {0, 0, 0});
    cover = add(kGreen, {0, 0, -1});
    cover->sortingOrder = 1;
    Object& canvas = scene.AddChild("Canvas");
    canvas.Add<Canvas>();
    label = &AddImage(canvas, "Label", "", {200, 200});
    label->object.Anchored(Anchor::kBottom, {0, 300});
    // Standing still, below and to the left of the middle.
    Object& pelora = AddModel(scene, "pelora").At({-1.6f, -2.2f, 5}).Scaled(0.035f);
    body = pelora.Require("Body").Get<MeshRenderer>();
    paw = &pelora.Require("PawR");
  });
  // Points of the screen, from the top left, where each square is.
  const Vec2 left{70, 180}, middle{270, 180}, right{470, 180}, centre{270, 480}, bottom{270, 810};

  const struct {
    const char* change;
    std::function<void()> make;
    std::vector<std::pair<Vec2, Color>> shown;
  } cases[] = {
      {"a sprite moves",
       [&] {
         moving->object.At({-2, 1.5f, 0});
       },
       {{left, kBlack}, {{70, 330}, kRed}}},
      {"a picture is painted anew",
       [&] {
         paintable->texture->Pixels() = Bitmap(100, 100, Pixel::From(kRed));
         paintable->texture->Apply();
       },
       {{middle, kRed}}},
      {"a sprite is tinted", [&] { tinted->color = kBlue; }, {{right, kBlue}}},
      {"what covered another goes", [&] { cover->SetEnabled(false); }, {{centre, kBlue}}},
      {"an image on a canvas is coloured", [&] { label->color = kRed; }, {{bottom, kRed}}},
      {"a mesh is tinted", [&] { body->color = Color(1, 0.6f, 0.6f); }, {}},
      {"a value of a mesh's material changes", [&] { body->OwnMaterial().SetFloat("_LerpValue", 0.5f); }, {}},
      {"a bone moves far", [&] { paw->At(paw->localPosition + Vec3(0, 15, 0)); }, {}},
      {"an outline is drawn round a mesh", [&] { body->OwnMaterial().outline += 1; }, {}},
  };
  for (const auto& [change, make, shown] : cases) {
    SCOPED_TRACE(change);
    game->Step(0.1f, true);
    const Bitmap before = Screen::Capture();
    make();
    game->Step(1.0f / 60, true);
    const auto [pieces, whole] = PiecesAndWhole();
    EXPECT_GT(Differing(before, pieces), 0u);
    EXPECT_EQ(Differing(pieces, whole), 0u);
    for (const auto& [point, color] : shown)
      EXPECT_EQ(CountNear(pieces, {point - 5.0f, point + 5.0f}, color), 100);
  }
}

#ifdef PELORA_CHECKS
// A drawing step must come out the same in the sketch and in the redraw; one that does not stops the game.
TEST_F(DrawingTest, ARedrawThatStraysFromItsSketchStopsTheGameAndNamesTheStep) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Each walk of the screen draws it in another colour.
  struct Flickering : SpriteRenderer {
    int walks = 0;
    void Draw(Painter& painter, const Mat4& world) override {
      color = ++walks % 2 ? kRed : kGreen;
      SpriteRenderer::Draw(painter, world);
    }
  };
  // Only a redraw draws it.
  struct Unsketched : SpriteRenderer {
    int walks = 0;
    void Draw(Painter& painter, const Mat4& world) override {
      if (++walks % 2 == 0) SpriteRenderer::Draw(painter, world);
    }
  };
  const auto draw = [&]<class Square>(Square*) {
    StartWith([](Object& scene) {
      AddFlatCamera(scene);
      scene.AddChild("Square").Add<Square>().sprite = Solid(kRed);
    });
    Screen::Capture();
  };
  EXPECT_DEATH(draw((Flickering*)nullptr),
               "The redraw drew flat things as its step 3 with another fingerprint");
  EXPECT_DEATH(draw((Unsketched*)nullptr),
               "The redraw drew flat things as its step 3, past the sketch's 2 steps");
}

// A walk of the first steps alone, which draws the kept scenery again, and a redraw that copies them are held
// to the sketch as closely as any other.
TEST_F(DrawingTest, AWalkOfTheKeptStepsAndACopyOfThemAreCheckedAgainstTheSketch) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  StartWith([](Object& scene) { AddFlatCamera(scene); });
  const Rect all{Vec2(0), Vec2(540, 960)};
  const auto sketch = [](int third) {
    Damage::BeginSketch();
    for (const int step : {1, 2, third}) Damage::Shows("a step", Fingerprint().Add(step));
    Damage::EndSketch({540, 960});
  };
  const auto walk = [&](size_t steps, int drawn) {
    Damage::BeginRedraw(all, steps);
    for (int step = 1; step <= drawn; ++step) Damage::Shows("a step", Fingerprint().Add(step));
    Damage::EndRedraw();
  };
  const auto copy = [&] {
    Damage::BeginRedraw(all);
    Damage::Shows("a step", Fingerprint().Add(1));
    Damage::ShowKept();
    Damage::Shows("a step", Fingerprint().Add(3));
    Damage::EndRedraw();
  };
  sketch(3);
  walk(2, 2);
  Damage::Keep(2);
  sketch(3);
  EXPECT_FALSE(Damage::KeptStale(2, {540, 960}).has_value());
  copy();
  EXPECT_DEATH((sketch(3), walk(2, 3)), "The redraw drew a step as its step 3, past the first 2 steps");
  EXPECT_DEATH((sketch(3), walk(2, 1)), "The redraw left out the sketch's step 2 of 2, a step");
  EXPECT_DEATH((Damage::Keep(3), sketch(4), copy()),
               "The redraw copied a step as its step 3, where the sketch has another");
  Rendering::DrawWholeNext();
}
#endif

// Every scene plays on its own, drawn frame after frame as the game draws it, and then drawn whole.
class APictureDrawnPieceByPiece : public PlayTest, public testing::WithParamInterface<std::string> {};

TEST_P(APictureDrawnPieceByPiece, IsTheWholeOne) {
  Start(GetParam());
  for (const int quality : {1, 0}) {
    Application::SetQualityLevel(quality);
    for (int second = 1; second <= 2; ++second) {
      game->Step(1, true);
      const auto [pieces, whole] = PiecesAndWhole();
      EXPECT_EQ(Differing(pieces, whole), 0u) << "at level " << quality << ", " << second << " s in";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryScene, APictureDrawnPieceByPiece, testing::ValuesIn(PlayableScenes()),
                         [](const testing::TestParamInfo<std::string>& scene) { return scene.param; });

// A scene's first picture brings many new glyphs at once, whose fields are worked out side by side; they must
// be the fields that one glyph at a time would have had, each in its own place.
TEST_F(DrawingTest, GlyphsWorkedOutTogetherAreThoseWorkedOutOneByOne) {
  const std::string words = "Quick brown foxes jump 0123456789!";
  const auto picture = [&](bool oneByOne) {
    StartWith([](Object& scene) {
      AddFlatCamera(scene);
      Object& canvas = scene.AddChild("Canvas").Add<Canvas>().object;
      AddText(canvas, "Words", "", 40, {500, 200});
    });
    Text& text = The<Text>();
    for (size_t shown = 1; oneByOne && shown < words.size(); ++shown) {
      text.text = words.substr(0, shown);
      game->Step(0, true);
    }
    text.text = words;
    game->Step(0, true);
    return Screen::Capture();
  };
  const Bitmap together = picture(false), alone = picture(true);
  // The words are there, and not one glyph is out of place.
  EXPECT_GT(Differing(together, Bitmap(together.width, together.height, together.pixels[0])), 1000u);
  EXPECT_EQ(Differing(together, alone), 0u);
}

// Under a cover the warm-up draws every listed way of the quality level, off screen; the game's programs,
// taken over by copies linked anew, then draw the very picture that they drew before, and the partial
// redraw of it is still the whole one.
TEST_F(DrawingTest, TheWarmUpDrawsEveryListedWayAndLeavesThePictureAlone) {
  for (const std::string scene : {"Entrance", "Garden"}) {
    Start(scene);
    game->Step(0.5f, true);
    // Nothing moves from here on, so that every picture should be this one.
    AdsManager::HideBanner();
    Time::SetScale(0);
    game->Step(0.1f, true);
    Rendering::DrawWholeNext();
    const Bitmap before = Screen::Capture();
    ASSERT_GT(WarmUp::Left(), 0u) << scene;
    EXPECT_TRUE(WaitUntil(
        [&] {
          WarmUp::Request(scene);
          game->Step(1.0f / 60, true);
          return WarmUp::Left() == 0;
        },
        60))
        << scene;
    game->Step(0.1f, true);
    const auto [pieces, whole] = PiecesAndWhole();
    EXPECT_EQ(Differing(pieces, whole), 0u) << scene;
    EXPECT_EQ(Differing(whole, before), 0u) << scene;
    Time::SetScale(1);
  }
}

// A room at rest has room in its frames: it follows the warm-up's thread without waiting for a cover, so that
// the first curtain out of it meets none of its ways for the first time either.
TEST_F(DrawingTest, ARestingRoomTakesTheWarmUpWithoutACover) {
  Start("Entrance");
  bool rested = false;
  EXPECT_TRUE(WaitUntil(
      [&] {
        game->Step(1.0f / 60, true);
        rested |= Pace::IsResting();
        return WarmUp::Left() == 0;
      },
      60));
  EXPECT_TRUE(rested);
  EXPECT_FALSE(SceneManager::IsTransitionRunning());
}

// A curtain stays closed until the scene behind it has had its ways drawn, so that its first frames meet
// none for the first time; and it opens after two seconds however far the warm-up has come.
TEST_F(DrawingTest, ACurtainOpensOnASceneWhoseWaysAreDrawn) {
  Start("Entrance");
  const auto step = [&] {
    game->Step(1.0f / 60, true);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  };
  // The warm-up begins a moment after the first picture.
  ASSERT_TRUE(WaitUntil(
      [&] {
        step();
        return !WarmUp::Ready("Kitchen");
      },
      10));
  ASSERT_TRUE(SceneManager::LoadScene("Kitchen"));
  // From the request to the new scene: the curtain's closing, then the wait.
  float seconds = 0;
  ASSERT_TRUE(WaitUntil(
      [&] {
        step();
        seconds += 1.0f / 60;
        return Scenes::Active().name == "Kitchen";
      },
      10));
  EXPECT_TRUE(WarmUp::Ready("Kitchen") || seconds >= 2) << "up after " << seconds << " s";
  EXPECT_LT(seconds, 3.5f);
  EXPECT_TRUE(WaitForScene("Kitchen"));
}

// The room behind Pelora is kept apart while she moves; what changes in it must still come through.
TEST_F(DrawingTest, ARoomThatChangesBehindAMovingPetIsDrawnAsAWhole) {
  Start("Minigame_Dressing");
  const auto find = [](std::string_view name) {
    for (MeshRenderer* mesh : Scenes::Active().GetAllInChildren<MeshRenderer>()) {
      if (mesh->object.name == name && mesh->bones.empty()) return mesh;
    }
    throw std::runtime_error(std::string(name));
  };
  MeshRenderer &bed = *find("Bed"), &wall = *find("Wall"), &lamp = *find("Lamp");
  const struct {
    const char* change;
    std::function<void()> make;
  } cases[] = {
      {"a small piece is tinted",
       [&] {
         bed.color = {0.6f, 0.8f, 1};
       }},
      {"much of it is tinted",
       [&] {
         wall.color = {1, 0.7f, 0.7f};
       }},
      {"a piece goes", [&] { lamp.SetEnabled(false); }},
      {"all comes back", [&] { bed.color = wall.color = kWhite, lamp.SetEnabled(true); }},
  };
  game->Step(0.5f, true);
  for (const auto& [change, make] : cases) {
    SCOPED_TRACE(change);
    const Bitmap before = Screen::Capture();
    make();
    // Several frames, so that what is kept is kept again while she breathes.
    game->Step(0.1f, true);
    const auto [pieces, whole] = PiecesAndWhole();
    EXPECT_GT(Differing(before, pieces), 0u);
    EXPECT_EQ(Differing(pieces, whole), 0u);
  }
}

TEST_F(DrawingTest, MaterialsAreSharedUntilARendererAsksForItsOwn) {
  StartWith([](Object&) {});
  const auto body = [] { return AddModel(Scenes::Active(), "pelora").Require("Body").Get<MeshRenderer>(); };
  MeshRenderer *first = body(), *second = body();
  first->materials[0]->SetFloat("_LerpValue", 0.25f);
  second->OwnMaterial().SetFloat("_LerpValue", second->OwnMaterial().GetFloat("_LerpValue") * 2);
  EXPECT_EQ(first->materials[0]->GetFloat("_LerpValue"), 0.25f);
  EXPECT_EQ(second->materials[0]->GetFloat("_LerpValue"), 0.5f);
}

TEST_F(DrawingTest, MissingAndDamagedAssetsAreLoggedByName) {
  const std::filesystem::path folder = options.dataDir / "assets";
  options.adjustPlatform = [&](Platform& platform) {
    for (const char* kind : {"models", "sprites"}) std::filesystem::create_directories(folder / kind);
    std::filesystem::copy(platform.assetFolder / "shaders", folder / "shaders");
    std::filesystem::copy(platform.assetFolder / "models/pelora.glb", folder / "models/cut.glb");
    std::filesystem::resize_file(folder / "models/cut.glb", 300'000);
    std::ofstream(folder / "sprites/index.txt") << "noise 10 10 0.5 0.5 0 0 0 0 0\n";
    std::ofstream(folder / "sprites/noise.png") << "not a picture";
    platform.assetFolder = folder;
  };
  StartWith([](Object& scene) {
    AddFlatCamera(scene);
    for (const char* model : {"cut", "absent"}) AddModel(scene, model);
    for (const char* sprite : {"noise", "unknown"}) scene.AddChild(sprite).Add<SpriteRenderer>(sprite);
  });
  Screen::Capture();
  for (const std::string name : {"cut", "absent", "noise", "unknown"})
    EXPECT_TRUE(TakeError("asset " + name + " is missing or damaged"));

  Guard("loading", [] {
    Data::Parse(R"({"foods": [{"price": 5}, {"price": "dear"}]})", "foods.json")["foods"]
        .Items()[1]["price"]
        .Int();
  });
  EXPECT_TRUE(TakeError("foods.json, foods[1].price: must be a whole number"));
}

}  // namespace
}  // namespace pelora
