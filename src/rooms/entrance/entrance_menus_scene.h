// The look of the entrance's three panels. Each is a canvas of its own over the room's.
#pragma once

#include "rooms/entrance/entrance_controller.h"
#include "rooms/entrance/games_canvas.h"
#include "rooms/entrance/options_canvas.h"

namespace pelora {

GamesCanvas& AddGamesMenu(Object& scene, EntranceCanvasController& canvasController);
OptionsCanvas& AddOptionsScreen(Object& scene, EntranceCanvasController& canvasController);
/// Answers the hidden canvas.
Object& AddMoreGamesPanel(Object& scene, EntranceCanvasController& canvasController, Object& openButton);

}  // namespace pelora
