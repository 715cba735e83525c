// Turns the scene tree into a picture. For the game loop and the render files.
#pragma once

#include "engine/render/camera.h"

namespace pelora::Rendering {

/// All cameras and canvases, into the screen's own buffer. False when the machine cannot draw. A game frame
/// may let a picture's half stand in while the whole is decoded; a `whole` picture, as for a capture, waits.
bool DrawScreen(bool whole = false);
/// The next DrawScreen draws the whole screen, keeping nothing of the last picture.
void DrawWholeNext();
/// These two follow a DrawScreen.
void CopyScreenToWindow();
Bitmap ReadScreen();
void WaitUntilDrawn();

/// With the active cameras that point at the target, or with `only`.
void DrawTarget(RenderTarget& target, Camera* only = nullptr);

/// Where an object is in the picture being drawn.
Mat4 DrawMatrix(const Object& object);

}  // namespace pelora::Rendering
