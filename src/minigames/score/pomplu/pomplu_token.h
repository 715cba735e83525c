// One round token. Child 0 is its face; children 1 and 2 are the blue and the star point of a chain.
#pragma once

#include "engine/core/named_enum.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"

namespace pelora {

/// In the order in which the kinds come into play.
PELORA_NAMED_ENUM(TokenID, YELLOW_DAISY, ROSE, SHEEP, GREEN_DAISY, DONUT, DOLBIN, WIMBLE, FENNIX, GLUMPO,
                  TAVRIL, PELORA, HEART, BUTTON, SKORBA, MAX)

inline constexpr int kTokenKinds = int(TokenID::MAX);
inline constexpr int kTokenLayer = 8;

class PompluToken : public Component {
 public:
  using TokenID = pelora::TokenID;

  TokenID tokenID = TokenID::YELLOW_DAISY;
  /// It is in the chain.
  bool selected = false;

  void Init();
  void SetSprite(SpritePtr normal, SpritePtr chosen);
  void SetAsSelected(bool star);
  void SetAsNonSelected(bool disableBluePoint);
  /// A token that the chain can still reach is half transparent.
  void SetOnRange() { face->color.a = 0.5f; }
  void SetOutRange() { face->color.a = 1; }
  void SetAlpha(float alpha) { face->color = kWhite.WithAlpha(alpha); }

  void Blink();
  /// If this one blinks, all of them stop.
  void StopBLinking();
  bool IsBlinking() const { return isBlinking; }

  float GetRadius() const { return radius; }
  SpriteRenderer& GetSpriteRenderer() const { return *face; }
  Body2D& GetBody() const { return *body; }

 protected:
  void LateUpdate() override;

 private:
  static constexpr int blinkID = 10101010;

  SpritePtr normalSprite, selectedSprite;
  Ref<SpriteRenderer> face;
  Ref<Body2D> body;
  Ref<Object> bluePoint, starPoint;
  float radius = 0;
  bool isBlinking = false;
};

}  // namespace pelora
