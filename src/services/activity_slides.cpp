/*
 * Steps through a fixed list of pictures on unscaled time and makes each one pop up as it appears.
 */
#include "services/activity_slides.h"

#include <fmt/format.h>

#include "engine/core/time.h"
#include "engine/tween/ease.h"
#include "widgets/panels.h"

namespace pelora {
namespace {

constexpr std::string_view kActivities[] = {"cupcakes", "sheep",  "dress",   "pomplu", "watering",
                                            "cake",     "camera", "tidy_up", "dish"};
constexpr float kPopSeconds = 0.35f;

}  // namespace

void ActivitySlides::Advance() {
  // After the last picture comes the first: from index 8 this gives 9 % 9 = 0.
  index = (index + 1) % int(std::size(kActivities));
  image->sprite = LoadSprite(fmt::format("ui/activities/{}", kActivities[index]));
  shown = 0;
}

void ActivitySlides::Update() {
  shown += Time::UnscaledDelta();
  // Comes before the scale is set, so a new picture is first drawn at 0.6 of its size and not at
  // full size for a frame.
  if (shown >= secondsEach) Advance();
  object.drawScale = Vec2(Lerp(0.6f, 1.0f, Eased(Ease::OutBack, Clamp01(shown / kPopSeconds))));
}

ActivitySlides& AddActivitySlides(Object& parent, float size, float secondsEach, int firstIndex) {
  Image& image = AddDecoration(parent, "AdPicture", "ui/pelora_face", Vec2(size));
  auto& slides = image.object.Add<ActivitySlides>();
  slides.image = image;
  slides.secondsEach = secondsEach;
  slides.index = firstIndex;
  return slides;
}

}  // namespace pelora
