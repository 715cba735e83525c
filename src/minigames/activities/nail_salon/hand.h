// The hand on the table. It comes up to the camera to show one nail, and goes back.
#pragma once

#include "minigames/activities/nail_salon/nail.h"

namespace pelora {

class Hand : public Component {
 public:
  std::vector<Ref<Nail>> nails;
  Ref<SpriteRenderer> handRenderer;
  std::vector<SpritePtr> skinTextures;
  /// The nails' shapes.
  std::vector<TexturePtr> nailTexture;

  /// A move that is asked for during another is dropped.
  void MoveToNailView(Nail& nail);
  void MoveToNailViewByIndex(int index) { MoveToNailView(*nails.at(index)); }
  void BackToHandView();
  bool CorutineIsRunning() const { return move.IsRunning(); }

  void ChangeSkin();
  void ChangeNails();
  void PlayTutoParticleSystem();

 protected:
  void Start() override;
  /// Keys for development: 1 to 5 show a nail, and the space bar the whole hand.
  void Update() override;

 private:
  void Move(RoutineCallback<float> place);

  Vec3 originalPos{0};
  Quat originalRot = kNoRotation;
  RoutineHandle move;
  size_t skinIndex = 0, nailIndex = 0;
};

}  // namespace pelora
