// Pelora in the entrance: she greets the child, repeats what she hears, and opens the mystery box.
#pragma once

#include "engine/animation/timeline.h"
#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "engine/ui/image.h"
#include "rooms/room_pet.h"

namespace pelora {

class EntranceController;
class MisteryBox;

class Player_Entrance : public RoomPet {
 public:
  enum class MicrophoneState { LISTENING, RECORDING, PLAYING, NONE };

  Ref<EntranceController> entranceControllerRef;
  /// The first also carries the button.
  Ref<Image> recordingButton, recordingIcon;
  Ref<TimelinePlayer> timeLineDirector;
  TimelinePtr sayHelloTimeLine, confettiAnimation;
  std::vector<TimelinePtr> misteryBoxAnimations;
  Ref<MisteryBox> misteryBox;
  Ref<Object> originalPosition;
  Ref<ParticleSystem> heartsParticleSystem;

  float minRecordTime = 0.6f, maxRecordTime = 30;
  /// Otherwise the device's highest rate replaces `sampleRate`.
  bool customSampleRate = false;
  int sampleRate = 44100;
  /// The limit is tested on every n-th frame.
  int framesToCheckAudioLevel = 1;
  float recordingAudioLevel = 0.025f;

  void InitStates() override;

  // The echo. The microphone is open only between these two, and the recording never leaves memory.
  void OnPressedButton();
  void OnExitButton();

  /// Whether the recording has reached `recordingAudioLevel`. The echo goes by the length of the press alone.
  bool CheckIfICanRecord() const;
  Animator& GetAnimator() const { return *anim; }
  void PlayAnimation(std::string_view state) { anim->Play(state); }

  void Restart() { RestartMicrophone(); }
  /// Stops her voice and the recording.
  void RestartMicrophone();
  void MuteAudio();
  void ResumeAudio() { onFocus = true; }
  void MuteAudioSource() { audioSource->mute = true; }
  void UnmuteAudioSource() { audioSource->mute = false; }
  void EnableButtonRecordingButton();
  void DisableButtonRecordingButton() { ShowButton(false); }

  void GoToMisteryBox();
  void RestartIfPlayerIsInMisteryBox();
  bool IsInMisteryBox() const { return isInMisteryBox; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override { EndMicrophone(); }
  void OnPause(bool paused) override;
  PlayerState* StateObject(State state) const override;

 private:
  // In player_entrance_states.cpp.
  class TalkingIdle;
  class TalkingInteraction;
  class TalkingAction;
  class HearingState;
  class TalkingState;

  Routine SayHello();
  Routine VisitBox();
  void PlayTimeline(TimelinePtr timeline);
  void StopTimeline();

  void InitMicrophone();
  void StartRecording();
  void RecordUpdate();
  void DropRecording();
  void EndMicrophone();
  void PlayAudio(std::string speakingState, std::string idleStateName);
  Routine SpeakFor(float seconds, std::string idleStateName);
  /// Drops a recording or a playback that something else has interrupted.
  void AbandonEcho();
  void FadeListeningPose(float weight);
  void ShowButton(bool enabled);

  Ref<Animator> anim = object.Child(0).Require<Animator>();
  Ref<AudioSource> audioSource = object.Require<AudioSource>();
  std::unique_ptr<PlayerState> hearingState, talkingState;
  bool isInMisteryBox = false;

  MicrophoneState micState = MicrophoneState::LISTENING;
  bool microphoneHasBeenInitialized = false, hasPressedMicrophoneButton = false;
  /// The limit of a recording is watched.
  bool onFocus = false;
  double startRecording = 0;
  int framesToCheckAudioLevelCounter = 1;
  RoutineHandle hearingCoroutine, speaking;
  Vec2 recordButtonOrinalSize{0}, recordButtonBigSize{0};
};

}  // namespace pelora
