// The start of a layout, the animation gate and the ways out of the scene.
#include "minigames/score/tidyup/tidy_up_game_controller.h"

#include <limits>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/preferences.h"
#include "frame/audio_manager.h"
#include "frame/custom_input_manager.h"
#include "frame/scene_manager.h"
#include "minigames/score/tidyup/tidy_up.h"

namespace pelora {
namespace {

int ReadOrCreate(std::string_view key) {
  if (!Preferences::HasKey(key)) Preferences::SetInt(key, 0);
  return Preferences::GetInt(key);
}

// Pulls a stale saved index back into the list: 9 in a list of three becomes 2. The list must not
// be empty, or the upper bound would be -1.
int Within(const auto& list, int index) { return std::clamp(index, 0, int(list.size()) - 1); }

Routine RunAfterGate(Callback<> action) {
  co_await TidyUpGameController::WaitForGate();
  action();
}

}  // namespace

void TidyUpGameController::Awake() {
  if (!instance) instance = this;
  // The gate is static and outlives the scene, so one left shut by the last layout would block
  // this one.
  ongoingFlourish = false;
  tutorialAnim = pressTutorialAnimator->Require<AnimationHelper>();
  starsLogic->object.SetActive(true);
  backGroundMaterial->SetTexture("_Sky2", Random::Pick(backgroundTextures));
  ReadProgress();
  levelText->text = std::to_string(timesWon + 1);
}

void TidyUpGameController::ReadProgress() {
  TutorialShown = ReadOrCreate(kTutorialKey) == 1;
  // Stopping one short of the largest int leaves room for the level text and the next win to add
  // 1.
  timesWon = std::clamp(ReadOrCreate(kTimesWonKey), 0, std::numeric_limits<int>::max() - 1);
  currentLevelMilestoneIndex =
      Within(difficultProgressionConfig.milestonesProgression, ReadOrCreate(kMilestoneKey));
  // Comes after the milestone index, which decides whose layouts Milestone() returns.
  currentShelfIndex = Within(Milestone().shelves, currentShelfIndex);
}

const ProgressionMilestone& TidyUpGameController::Milestone() const {
  return difficultProgressionConfig.milestonesProgression[currentLevelMilestoneIndex];
}

void TidyUpGameController::Start() {
  CustomInputManager::inputAllowed = true;
  // The order matters: toys are dealt into cupboards that must exist, and listeners see the grid
  // in its final place before it is moved out of sight.
  GenerateShelves();
  FillItemsInShelves();
  onShelvesLaidOut();
  shelvesContainerParent->localPosition.x = kAwayX;
  Slide(shelfIncomingSound, 0).OnComplete([this] { OpenShelves(); });
}

void TidyUpGameController::Update() {
  soundAudioSource->mute = !AudioManager::soundEnabled;
  // The countdown runs only once OpenShelves has set the flag, and it shows the hand a single
  // time.
  if (!showingTutorial || TutorialShown) return;
  tutorialDelayCounter += Time::Delta();
  if (tutorialDelayCounter < tutorialDelay) return;
  tutorialDelayCounter = 0;
  showingTutorial = false;
  ShowTutorialHand();
}

// Coming or going, the cupboards first swing a little past the middle.
Tween TidyUpGameController::Slide(const Sound& sound, float toX) {
  constexpr float kPause = 1, kSwingX = 0.4f;
  Play(sound, true, kPause);
  // After a pause of 1 second the cupboards reach 0.4 in half a second, rest until 1.6, and arrive
  // at 2.1, about 3.1 seconds after the call. The sound is held back by the same pause.
  return Tweens::NewSequence(*this)
      .Insert(0, Tweens::MoveX(*shelvesContainerParent, kSwingX, 0.5f))
      .Insert(1.6f, Tweens::MoveX(*shelvesContainerParent, toX, 0.5f))
      .SetDelay(kPause);
}

void TidyUpGameController::OpenShelves() {
  for (int k = 0; k < int(shelvesSpaces.size()); ++k) {
    shelvesSpaces[k]->OpenCloseShelf(0.2f + 0.02f * float(k * (k - 1) / 2), 0, true);
  }
  // Shut before the action below is queued, so that the first toy moves, and play is announced,
  // only after the gate has been cleared.
  ongoingFlourish = true;
  for (const auto& shelf : shelvesSpaces) shelf->ShowItems();
  ProcessTimely({*this, [this] {
                   showingTutorial = !TutorialShown;
                   GetTutorialObjs();
                   (*OnGameReadyToPlay)();
                 }});
}

Routine TidyUpGameController::WaitForGate() {
  // Skipping a frame lets an animation that starts later in this one shut the gate before it is
  // looked at.
  co_await NextFrame();
  co_await While([] { return *ongoingFlourish; });
}

void TidyUpGameController::ProcessTimely(Callback<> action) {
  instance->StartRoutine(RunAfterGate(std::move(action)));
}

void TidyUpGameController::Play(const Sound& sound, bool force, float delay) {
  if (sound) sound->PlaySound(soundAudioSource, force, delay, false, this);
}

const TidyUpObjectData* TidyUpGameController::GetObjectDataByID(int id) const {
  // The pointer leads into objectsData and holds only while that list is unchanged; an unknown id
  // gives null.
  const auto found = std::ranges::find(objectsData, id, &TidyUpObjectData::id);
  return found == objectsData.end() ? nullptr : &*found;
}

void TidyUpGameController::ExitGame() {
  if (!SceneManager::instance) return RestartGame();
  // `leaving` takes the result of the load, so after a refusal another attempt is possible.
  if (!leaving) leaving = SceneManager::LoadScene("Entrance", LoadSceneMode::Single, false);
}

// A reload must not overtake the way out.
void TidyUpGameController::RestartGame() {
  // Sets the same flag as the way out, so whichever comes first wins and repeated calls do
  // nothing.
  if (!std::exchange(leaving, true)) Scenes::Load(kTidyUpScene);
}

}  // namespace pelora
