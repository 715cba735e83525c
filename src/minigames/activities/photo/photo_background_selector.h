// A screen for choosing and buying a backdrop. It shares its owned flags with the booth's frames.
#pragma once

#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "minigames/activities/photo/photo_items.h"

namespace pelora {

class PhotoBackgroundSelector : public Component {
 public:
  ScriptablePhotoBackgrounds backgrounds;
  Ref<Text> title, price;
  /// The coin beside the price, and the screen to return to.
  Ref<Object> starImage, generalCanvas;
  Ref<SpriteRenderer> background;

  void NextBackground() { Show(index + 1); }
  void PreviousBackground() { Show(index - 1); }
  void Select();
  /// Drops what was only browsed.
  void Close();

 protected:
  void Start() override;

 private:
  const PhotoItem& Entry() const { return backgrounds.backgrounds[index]; }
  void GoTo(int wanted);
  void Show(int wanted);
  void ShowPriceFrameInfo();

  int index = 0;
};

}  // namespace pelora
