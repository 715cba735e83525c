// The row of counters over a level, and the fit of the level to the screen's shape.
#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "minigames/score/cupcakes/feedback.h"

namespace pelora::cupcakes {

class CCCoins : public Component {
 public:
  static inline Ref<CCCoins> Instance;

  /// The parent of the flying coins.
  Ref<Object> fxs;
  Ref<Text> label;
  Ref<Image> icon;

  /// Flies coins from a world position to the icon; each counts when it lands.
  void AddCoins(int amount, Vec3 from);
  void UpdateCoins(int coins);

 protected:
  void Awake() override {
    if (!Instance) Instance = this;
  }
  void Start() override;

 private:
  Pulse pulse{1.25f, 0.25f};
};

class CCCustumersLeft : public Component {
 public:
  Ref<Text> label;

  void UpdateCustomers(int left);

 protected:
  void Start() override;
};

class CCServed : public Component {
 public:
  Ref<Image> bar;
  Ref<Text> label;
  /// Takes the label's place once the goal is reached.
  Ref<Image> shine;

  void UpdateServed(int served, int goal);

 protected:
  void Start() override;
};

/// Lines the customers, who stand in the world, up with the counter, which lies on the canvas.
class CCGamePivot : public Component {
 public:
  Ref<Object> gamePivot, customersWorldPivot, customersCanvasPivot;
  Ref<Canvas> canvas;

  void SetOffset();

 protected:
  void Start() override { SetOffset(); }
};

}  // namespace pelora::cupcakes
