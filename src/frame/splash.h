// The start-up: logos, the managers of "Core", and once in a lifetime the birth-year question.
#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace pelora {

class Splash : public Component {
 public:
  std::vector<Ref<Image>> logos;
  Ref<Text> versionText, yearText, continueText, whenWereYouBornText;
  Ref<CanvasGroup> ageCanvasGroup;
  Ref<Button> leftButton, rightButton, continueButton, privacyButton, termsButton;

  void PrevYear();
  void ForwYear();
  void CallLoadMainSceneButton();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  /// Below this age the player counts as a child.
  static constexpr int copa_years = 13;
  /// The neutral entry "----" sits between this year and the one before.
  static constexpr int yearRef = 2007;

  void LaunchCore();
  Routine WaitForManagers();
  void ShowAgeGate();
  void InteractButton();
  void CallLoadMainScene();
  void Enter(std::string sceneName);
  void StepYear(int step);
  void ShowYear();

  int yearValue = yearRef, currentYear = 0, minYearValue = 0;
  bool neutral = true, isLoadingScene = false, coreLaunched = false;
};

}  // namespace pelora
