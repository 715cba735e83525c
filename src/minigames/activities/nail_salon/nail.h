// One nail of the hand: its shape, its polish and its pattern, which shaders/nail.frag puts together.
#pragma once

#include "engine/physics/collider_3d.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"

namespace pelora {

/// The layer "Nail".
inline constexpr int kNailLayer = 9;

class Nail : public Component {
 public:
  /// Where the hand goes to show this nail close up and upright.
  Ref<Object> nailView;
  SpritePtr nailSprite;
  Ref<SpriteRenderer> nailSpriteMask;
  MaterialPtr baseMat;
  Ref<ParticleSystem> tuto_particleSystem;

  /// What the paint texture covers while the nail is upright: twice its size, around where it is now.
  Rect PaintingRect() const;
  /// Where a finger that comes from outside, in the nail's plane, first meets the painting collider.
  std::optional<Vec2> FindEdge(Vec2 from, Vec2 direction) const;
  /// The points are in the world, the size in texels. Answers whether anything was painted.
  bool DrawLine(Vec2 current, Vec2 previous, bool applyInLimit, float brushSize);

  TexturePtr GetBaseTexture2D() const { return baseTexture; }
  void SetBrushTexture(TexturePtr texture) { brushTexture = std::move(texture); }
  void SetPattern(TexturePtr texture) { baseMat->SetTexture("_Pattern", std::move(texture)); }
  /// Changes the shape; the polish stays.
  void ChangeNail(TexturePtr texture) { baseMat->SetTexture("_Mask", std::move(texture)); }

  void EnableSelectionCollider() { SwitchColliders(false); }
  void EnableBaseCollider() { SwitchColliders(true); }
  void PlayTutoparticleSystem();

 protected:
  void Start() override;

 private:
  void SwitchColliders(bool painting);

  TexturePtr brushTexture, baseTexture;
  Ref<SphereCollider> sphereCollider;
  Ref<BoxCollider> boxCollider;
  /// The mask's width and height in the world.
  Vec2 maskSize{0};
};

}  // namespace pelora
