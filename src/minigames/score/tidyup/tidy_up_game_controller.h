// Runs one layout of the tidy-up game, from the deal to the win or the loss. The next is a reload.
#pragma once

#include "engine/core/run_static.h"
#include "minigames/score/tidyup/tidy_up_data.h"
#include "minigames/score/tidyup/tidy_up_pop_ups.h"
#include "minigames/score/tidyup/tidy_up_shelf_space.h"
#include "minigames/score/tidyup/tidy_up_stars.h"
#include "pet/animation_helper.h"

namespace pelora {

class TidyUpGameController : public Component {
 public:
  using Sound = std::optional<LutkoSound>;

  static inline Ref<TidyUpGameController> instance;
  /// The animation gate: set while something moves that other animations must wait for. It is no counter:
  /// whichever of them ends first clears it.
  static inline RunStatic<bool> ongoingFlourish;
  /// The layout within the current milestone. It outlives the scene, but is never saved.
  static inline RunStatic<int> currentShelfIndex;
  static inline RunStatic<Event<>> OnGameReadyToPlay;

  TidyUpDifficultProgressionConfg difficultProgressionConfig;
  std::vector<TidyUpObjectData> objectsData;
  /// When false, the two amounts below hold instead of the layout's.
  bool applyProgressionMilestones = true;
  int amountOfObjects = 4, amountOfLines = 1;
  /// When false, the last cupboard is the one that starts empty.
  bool randomEmptyShelf = false;
  /// Whether a tap lifts a toy, to be put down by a second one.
  bool dragAndClick = false;

  Template shelfTemplate;
  Ref<Object> shelvesContainerParent;
  float gridYOffset = 0.2f, shelfSpaceYOffset = 0.37f, shelfSpaceXOffset = 0.1f;
  /// Bottom row first, left before right.
  std::vector<Ref<TidyUpShelfSpace>> shelvesSpaces;

  Ref<AudioSource> soundAudioSource;
  Sound winSound, loseSound, starAnimSound, putObjectSound, takeObjectSound;
  Sound shelfIncomingSound, shelfLeavingSound;

  MaterialPtr backGroundMaterial;
  std::vector<TexturePtr> backgroundTextures;
  Ref<Text> levelText;
  Ref<Object> topbar;
  Ref<TidyUpStars> starsLogic;
  Ref<TidyUpWinPopUp> winPopUp;
  Ref<TidyUpLosePopUp> losePopUp;

  bool TutorialShown = false;
  float tutorialDelay = 0;
  /// The hand that moves, and its animated part.
  Ref<Object> pressTutorial, pressTutorialAnimator;

  /// Raised when the cupboards stand in their grid, before they slide in.
  Event<> onShelvesLaidOut;

  /// Waits for the next frame, and from then on for the gate to be clear.
  static Routine WaitForGate();
  /// Runs `action` after that wait. Actions run in the order in which they were queued.
  static void ProcessTimely(Callback<> action);

  void ExitGame();
  void RestartGame();
  /// A sound that is not forced is dropped while another plays.
  void Play(const Sound& sound, bool force = false, float delay = 0);

  int CurrentStars() const { return starsAmount; }
  const TidyUpObjectData* GetObjectDataByID(int id) const;

  /// Hides the hand and frees every toy.
  void EndTutorial();
  void CheckForTutorialMatched(TidyUpShelfSpace& shelf);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  const ProgressionMilestone& Milestone() const;
  void ReadProgress();
  Tween Slide(const Sound& sound, float toX);
  void OpenShelves();

  void GenerateShelves();
  void Watch(TidyUpShelfSpace& shelf);
  void FillItemsInShelves();
  TidyUpObjects DealLine(std::vector<TidyUpObjectData>& kinds);
  void FillShuffleHelperIdxs();

  void GetTutorialObjs();
  void ShowTutorialHand();

  bool AllShelvesEmpty() const;
  void CheckForEmptyShelves();
  void CheckForGameFinished();
  void CheckIfGameLost();
  void CountWin();
  void AddStars(const TidyUpShelfSpace& shelf);
  Routine ShowFinalScoreWithDelay(float delay, RoutineCallback<> action);
  void ShowWinPopUp() { PayAndShow(*winPopUp); }
  void ShowLosePopUp() { PayAndShow(*losePopUp); }
  void PayAndShow(TidyUpPopUp& popUp);
  void PayStars();

  int currentLevelMilestoneIndex = 0, timesWon = 0, starsAmount = 0;
  bool layoutEnded = false, leaving = false;
  /// Counted, but its pop-up, which saves it and pays it, has not opened yet.
  bool winUnpaid = false;

  Ref<TidyUpShelfSpace> emptyShelf;
  std::vector<int> shuffleObjHelperIdxs;

  bool showingTutorial = false;
  float tutorialDelayCounter = 0;
  Ref<AnimationHelper> tutorialAnim;
  Ref<TidyUpObject> tutorialToMatchGoalObj, tutorialToMatchInitialObj;
  Ref<TidyUpShelfHolder> tutorialMatchHolderGoal;

  static constexpr char kTutorialKey[] = "TidyUpTutorialShown", kTimesWonKey[] = "TimesWon",
                        kMilestoneKey[] = "CurrentLevelMilestoneIndex";
  /// Where the cupboards wait, out of sight.
  static constexpr float kAwayX = -5;
};

}  // namespace pelora
