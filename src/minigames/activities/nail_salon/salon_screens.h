// Builders of the four steps' screens.
#pragma once

#include "engine/assets/data.h"
#include "minigames/activities/nail_salon/nail_saloon_controller.h"
#include "minigames/activities/nail_salon/salon_sounds.h"

namespace pelora {

/// Where a nail is shown close up, in canvas units from the screen's centre.
inline constexpr Vec2 kCloseUp{0, 200};

/// What every screen is built from.
struct Salon {
  Object& scene;
  const Data& data;
  NailSaloonController& controller;
  SalonSounds& sounds;
};

/// The names in one of the data's lists, which may not be shorter than `atLeast`.
std::vector<std::string> ReadNames(const Data& list, size_t atLeast = 1);

/// Gives the step its canvas, hidden, and its back button. Answers the canvas's safe area.
Object& AddStepScreen(const Salon& salon, Step& step, std::string backName);
/// A strip as wide as the screen, along its bottom.
Object& AddDownBar(Object& safeArea, float height);
/// What buttons stand on. Unlike the usual tray it hides the finger that lies behind it.
Object& AddShelf(Object& parent, std::string name, Vec2 size);

Step& AddPolishStep(const Salon& salon);
Step& AddPatternStep(const Salon& salon);
Step& AddStickerStep(const Salon& salon);

}  // namespace pelora
