/*
 * Builds the splash scene in code: the morning background, the logos with the version text, and
 * the age gate. The Splash component is created before the logos and the gate, because their
 * builders store widgets in its fields and bind buttons to its methods. What is left clear,
 * hidden, empty or locked here is the starting state that Splash later fades in, fills and
 * unlocks.
 */
#include "frame/frame_scenes.h"
#include "frame/splash.h"
#include "services/crash_log.h"
#include "widgets/widgets.h"

namespace pelora {
namespace {

void AddMorning(Object& canvas) {
  Object& morning = AddGroup(canvas, "Morning");
  // Puts the background first among the canvas's children, behind the logos and the gate.
  morning.SetSiblingIndex(0);
  AddImage(morning, "Sky", "frame/splash/sky").object.Stretched();
  auto& sun = AddDecoration(morning, "Sun", "frame/splash/sun", Vec2(260))
                  .object.Anchored(Anchor::kTopRight, {-140, -150})
                  .Add<Fidget>();
  sun.rock = 7;
  sun.period = 3.2f;

  struct Cloud {
    Vec2 anchor, place;
    float scale;
  };
  for (const auto& [anchor, place, scale] :
       {Cloud{Anchor::kTopLeft, {130, -120}, 0.8f}, Cloud{Anchor::kLeft, {90, 20}, 0.9f},
        Cloud{Anchor::kRight, {-110, -70}, 0.7f}}) {
    auto& drift = AddDecoration(morning, "Cloud", "frame/splash/cloud")
                      .object.Anchored(anchor, place)
                      .Scaled(scale)
                      .Add<Fidget>();
    drift.bob = 12;
    // The period follows the size, so the clouds do not move in step: 0.8, 0.9 and 0.7 give 4, 4.5
    // and 3.5.
    drift.period = 5 * scale;
  }
  // Pivot and anchor are both at the bottom, so the meadow's lower edge rests on the lower edge of
  // the screen.
  AddDecoration(morning, "Meadow", "frame/splash/meadow")
      .object.Pivoted(Anchor::kBottom)
      .Anchored(Anchor::kBottom);
}

void AddLogos(Object& parent, Splash& splash) {
  Object& logos = parent.AddChild("Logos").Anchored({0.5f, 0.76f});
  // Creates a logo part and enters it in splash.logos. Splash::Start tints just the images in that
  // list to white, so a part left out of it would stay invisible.
  const auto add = [&](const char* name, const char* sprite, Vec2 place, float scale) -> Object& {
    Image& image = AddDecoration(logos, name, sprite);
    image.color = kClear;
    splash.logos.emplace_back(image);
    return image.object.At(place.x, place.y).Scaled(scale);
  };
  add("Rainbow", "frame/splash/rainbow", {0, 70}, 1);
  add("Logo", "ui/logo", {0, 10}, 0.88f).Add<Fidget>().bob = 8;
  add("SparklesLeft", "frame/splash/sparkles", {-430, 240}, 0.6f).Add<Fidget>().pulse = 0.12f;
  add("SparklesRight", "frame/splash/sparkles", {430, -290}, 0.7f).Add<Fidget>().pulse = -0.12f;

  // Empty and clear for now: Splash::Start writes the version and fades this text in separately,
  // as it is not in the logos list.
  splash.versionText = AddTitle(parent, "VersionText", "", 38, {500, 60});
  splash.versionText->color = kClear;
  splash.versionText->object.Anchored(Anchor::kBottom, {0, 60});
}

void AddAgeGate(Object& parent, Splash& splash) {
  Object& gate = AddGroup(parent, "AgeGate").Hidden();
  splash.ageCanvasGroup = gate.Add<CanvasGroup>();
  // Needed besides hiding the object: ShowAgeGate activates the gate first and then fades it to 1,
  // so without this it would appear at full strength at once.
  splash.ageCanvasGroup->SetAlpha(0);

  Object& window = AddWindow(gate, "Window", {940, 780}).Anchored({0.5f, 0.35f});
  AddDecoration(window, "Cake", "frame/splash/cake").object.Scaled(0.68f).Anchored(Anchor::kTop, {0, 10});
  // The text stays empty until WaitForManagers has a translator to fill it, and so does the
  // continue button's label.
  splash.whenWereYouBornText = AddLabel(window, "WhenWereYouBornText", "", 58, {830, 150});
  splash.whenWereYouBornText->object.At(0, 180);

  const Carousel years = AddCarousel(window, "PrevYear", "ForwYear", 760, Hue::Sky);
  years.object.At(0, 5);
  years.label.object.name = "YearText";
  years.label.size = 88;
  // Both arrows stay locked until Splash::InteractButton runs at the end of the gate's fade.
  years.previous.Calls(splash, &Splash::PrevYear).interactable = false;
  years.next.Calls(splash, &Splash::ForwYear).interactable = false;
  splash.yearText = years.label;
  splash.leftButton = years.previous;
  splash.rightButton = years.next;

  // Not locked here, since Splash::ShowYear sets its state from the neutral entry.
  PillButton& proceed = AddPillButton(window, "CallLoadMainSceneButton", Hue::Leaf, "", {660, 200}, "yes");
  proceed.Calls(splash, &Splash::CallLoadMainSceneButton).object.At(0, -220);
  splash.continueButton = proceed;
  splash.continueText = proceed.label;

  // This button and the terms button get no action here. Splash::Awake adds their click handlers,
  // so both fields must be set before it runs.
  splash.privacyButton = AddRoundButton(gate, "PrivacyButton", Hue::Sky, "shield", 150);
  splash.privacyButton->object.Anchored(Anchor::kBottomLeft, {130, 145});
  splash.termsButton = AddRoundButton(gate, "TermsButton", Hue::Lilac, "page", 150);
  splash.termsButton->object.Anchored(Anchor::kBottomRight, {-130, 145});
}

}  // namespace

void BuildSplash(Object& scene) {
  scene.AddChild("OnlineServices").Add<OnlineServicesStarter>();
  const ScreenCanvas screen = AddScreenCanvas(scene, "SplashCanvas");
  screen.canvas.opaque = true;
  auto& splash = screen.object.Add<Splash>();
  AddMorning(screen.object);
  AddLogos(screen.safe, splash);
  AddAgeGate(screen.safe, splash);
}

}  // namespace pelora
