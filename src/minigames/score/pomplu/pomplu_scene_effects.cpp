/*
 * Fills the controller's pools of pops, bursts, score texts, stars and time signs. Each kind has a
 * function that builds one complete item under a shared parent and returns the component the pool
 * keeps, and one generic loop calls it as often as the pool needs. Items start out unseen or idle:
 * the score text has a scale of zero, the star and the sign are hidden. Playing them is left to
 * the code that takes them from the pools.
 */
#include "engine/application.h"
#include "minigames/score/pomplu/pomplu_scene_parts.h"
#include "widgets/widgets.h"

namespace pelora {
namespace {

/// At most six stars fly at once, so no coin is lost.
constexpr int kPops = 20, kBursts = 4, kScoreTexts = 4, kStars = 8, kExtraTimes = 2;
/// "2,000,000,000".
constexpr int kLongestScore = 13;

// Scales are given as for the canvas and converted here to world units, so callers must not
// convert them again.
ParticleSystem& AddWorldEffect(Object& parent, std::string name, Effect effect, float scale) {
  ParticleSystem& particles = AddEffect(parent, std::move(name), effect, scale * kPompluUnitsPerCanvasUnit);
  particles.sortingOrder = PompluOrder::kEffect;
  particles.settings.duration = 0.1f;
  return particles;
}

// `endSize` multiplies the starting size, so the width is divided by the same factor first. A ring
// that should end 2.8 wide starts at about 0.93.
void AddRing(Object& parent, float endWidth, Color color) {
  constexpr float kGrowth = 3;
  parent.AddChild("Ring")
      .Add<ParticleSystem>(ParticleSettings{.sprites = {LoadSprite("fx/ring")},
                                            .colors = {color},
                                            .burst = 1,
                                            .duration = 0.1f,
                                            .lifetime = 0.3f,
                                            .size = endWidth / kGrowth,
                                            .endSize = kGrowth,
                                            .fadeOut = 0.6f})
      .sortingOrder = PompluOrder::kEffect;
}

// The ring and the sparkles hang below the puff, and only the puff is returned. Whoever plays it
// has to start its children as well.
ParticleSystem& AddPop(Object& parent) {
  ParticleSystem& puff = AddWorldEffect(parent, "Pop", Effect::Puff, 0.62f);
  puff.settings.burst = 6;
  AddRing(puff.object, 2.8f, kWhite);
  AddWorldEffect(puff.object, "Sparkles", Effect::Sparkles, 0.7f).settings.burst = 7;
  return puff;
}

ParticleSystem& AddBurst(Object& parent) {
  ParticleSystem& stars = AddWorldEffect(parent, "Burst", Effect::Stars, 1.1f);
  AddRing(stars.object, 5.5f, Palette::kSun);
  return stars;
}

// The result becomes part of a sprite's name, so it must be a language that has drawn cheers. "fr"
// is kept, while "nl" falls back to "en".
std::string CheerLanguage() {
  std::string language = Application::SystemLanguage();
  for (const char* drawn : {"es", "de", "fr", "it", "pt"}) {
    if (language == drawn) return language;
  }
  return "en";
}

PompluScoreText& AddScoreText(Object& parent) {
  constexpr const char* kStyles[] = {"great", "well_done", "wonderful", "excellent", "outline"};
  auto& text = parent.AddChild("FloatingScore").Scaled(0).Add<PompluScoreText>();
  text.horizontalOffset = 0.46f;
  text.verticalOffset = 0.6f;
  // Cheers and digits take their names from the same list by index, so neither array may be longer
  // than `kStyles`.
  for (size_t i = 0; i < text.cheerSentences.size(); ++i) {
    text.cheerSentences[i] = LoadSprite(fmt::format("pomplu/cheers/{}_{}", kStyles[i], CheerLanguage()));
  }
  for (size_t i = 0; i < text.styles.size(); ++i) {
    // Takes a digit or a word, as both end up in the name: "great_7" or "great_comma".
    const auto load = [&](auto name) {
      return LoadSprite(fmt::format("pomplu/digits/{}_{}", kStyles[i], name));
    };
    for (int digit = 0; digit < 10; ++digit) text.styles[i].numbers[digit] = load(digit);
    text.styles[i].comma = load("comma");
  }

  const auto addSprite = [](Object& line, const char* name, int order) -> SpriteRenderer& {
    auto& sprite = line.AddChild(name).Hidden().Add<SpriteRenderer>();
    sprite.sortingOrder = order;
    return sprite;
  };
  text.cheerSpriteRenderer = addSprite(text.object, "Cheer", PompluOrder::kDigit);
  // Digits are placed by their centres, which leaves the number half a digit to the left.
  Object& number = text.object.AddChild("Number").At(0.33f, -0.55f);
  // Commas take up places too: ten digits and three commas make thirteen. The digits and their
  // outlines are added in pairs, so one index finds both sprites of a place.
  for (int i = 0; i < kLongestScore; ++i) {
    text.numberSpriteRenderers.push_back(addSprite(number, "Digit", PompluOrder::kDigit));
    text.outlineSpriteRenderers.push_back(addSprite(number, "DigitOutline", PompluOrder::kDigitOutline));
  }
  return text;
}

PompluShootingStar& AddShootingStar(Object& parent) {
  Object& star = parent.AddChild("ShootingStar").Hidden();
  ParticleSystem& glitter = AddWorldEffect(star, "Glitter", Effect::Twinkle, 0.8f);
  glitter.settings.rate = 45;
  glitter.settings.area = Vec3(0.7f, 0.7f, 0);
  glitter.settings.fadeIn = 0;
  star.AddChild("Star").Scaled(0.7f).Add<SpriteRenderer>("ui/star", PompluOrder::kBonus);

  auto& trail = star.Add<TrailRenderer>();
  // One below the star itself, so that the trail is drawn behind it.
  trail.sortingOrder = PompluOrder::kBonus - 1;
  trail.lifetime = 0.18f;
  trail.startWidth = 0.55f;
  trail.endWidth = 0.05f;
  trail.startColor = Color::Hex(0xfff3b8);
  // Transparent at the end, so the tail fades out as well as narrowing.
  trail.endColor = Palette::kPink.WithAlpha(0);
  return star.Add<PompluShootingStar>();
}

PompluExtraTime& AddExtraTime(Object& parent) {
  auto& sign = parent.AddChild("ExtraTime").Hidden().Add<PompluExtraTime>();
  // The picture is a child 0.7 below the object that gets placed, so the sign shows lower than the
  // position given to it.
  sign.spriteRenderer = sign.object.AddChild("ExtraTimeSign")
                            .At(0, -0.7f)
                            .Add<SpriteRenderer>("pomplu/garden/extra_time", PompluOrder::kBonus);
  return sign;
}

}  // namespace

void AddPompluEffects(Object& scene, PompluController& controller) {
  Object& effects = scene.AddChild("Effects");
  // Generic in the pool and the builder, since each pool holds another type. The items are added
  // to what the pool already has.
  const auto fill = [&](auto& pool, int count, auto add) {
    for (int i = 0; i < count; ++i) pool.push_back(add(effects));
  };
  // With 0.08 seconds between pops, twenty of them span 1.6 seconds, well over the 0.3 seconds
  // that a ring lives.
  fill(controller.particleSystemFirstType, kPops, AddPop);
  fill(controller.particleSystemSecondType, kBursts, AddBurst);
  fill(controller.scoreText, kScoreTexts, AddScoreText);
  fill(controller.shootingStars, kStars, AddShootingStar);
  fill(controller.extraTime, kExtraTimes, AddExtraTime);
}

}  // namespace pelora
