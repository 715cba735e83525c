/*
 * Renders a camera into a bitmap of the screen's size and turns it in quarter steps. ImagePhoto
 * lends the camera a new target for one render, gives the usual one back, makes every pixel opaque
 * and hands the image on to be rotated.
 */
#include "minigames/activities/photo/image_processing.h"

#include "engine/application.h"

namespace pelora {

Bitmap ImageProcessing::ImagePhoto(std::shared_ptr<RenderTarget>& target, Camera& camera, int rotation) {
  target = std::make_shared<RenderTarget>(int(Screen::Width()), int(Screen::Height()));
  auto usualTarget = std::exchange(camera.target, target);
  camera.Render();
  camera.target = std::move(usualTarget);
  Bitmap image = target->Read();
  for (Pixel& pixel : image.pixels) pixel.a = 255;
  return RotateTextureIfWeNeed(std::move(image), rotation);
}

Bitmap ImageProcessing::RotateTextureIfWeNeed(Bitmap image, int rotation) {
  // A quarter turn one way is half a turn and a quarter back.
  if (rotation == 180 || rotation == 90) std::ranges::reverse(image.pixels);
  if (std::abs(rotation) != 90) return image;
  Bitmap turned(image.height, image.width);
  for (int row = 0; row < image.height; ++row) {
    for (int column = 0; column < image.width; ++column) {
      // In an image 3 wide and 2 high, the pixel at (0, 0) goes to (1, 0) of a result 2 wide and 3
      // high.
      turned.At(image.height - 1 - row, column) = image.At(column, row);
    }
  }
  return turned;
}

}  // namespace pelora
