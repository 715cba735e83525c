// The voice echo: hold the button and she listens, let go and she says it back.
#include <algorithm>
#include <cmath>

#include "engine/audio/microphone.h"
#include "engine/core/time.h"
#include "engine/platform.h"
#include "engine/ui/button.h"
#include "frame/audio_manager.h"
#include "frame/custom_tween.h"
#include "frame/log_manager.h"
#include "frame/save_manager.h"
#include "pet/pelora_model.h"
#include "rooms/entrance/player_entrance.h"
#include "services/permissions.h"

namespace pelora {
namespace {

Microphone& Mic() { return *GetPlatform().microphone; }

/// Her own voice clips are cooked to about this level over the stretches where they sound, and she says the
/// echo on her voice's volume, so that the child's words come back as loud as her chirps.
constexpr float kVoiceLevel = 0.21f;  // -13.5 dBFS
/// A whisper is raised that far; the hiss of a room where nobody spoke is not made into a voice.
constexpr float kMostGain = 31.6f;  // +30 dB
constexpr float kCeiling = 0.89f;   // -1 dBFS

/// The loudness of the stretches of a fiftieth of a second that are within 20 dB of the loudest.
float SoundingLevel(const std::vector<float>& samples, int rate) {
  const size_t window = std::max(size_t(rate / 50), size_t(1));
  std::vector<double> energies;
  for (size_t start = 0; start < samples.size(); start += window) {
    const size_t end = std::min(start + window, samples.size());
    double sum = 0;
    for (size_t i = start; i < end; ++i) sum += double(samples[i]) * samples[i];
    energies.push_back(sum / double(end - start));
  }
  const double floor = std::max(std::ranges::max(energies) / 100, 1e-8);
  double sum = 0;
  size_t count = 0;
  for (const double energy : energies) {
    if (energy < floor) continue;
    sum += energy;
    ++count;
  }
  return count ? float(std::sqrt(sum / double(count))) : 0;
}

/// Brings a recording to her voice's level. Its peaks are held under the ceiling by a gain that drops at
/// once and comes back within a few hundredths of a second, so that a shout is neither clipped nor made
/// quieter as a whole.
void LevelLikeHerVoice(std::vector<float>& samples, int rate) {
  const float level = SoundingLevel(samples, rate);
  if (level <= 0) return;
  const float gain = std::min(kVoiceLevel / level, kMostGain);
  const float release = std::exp(-1.0f / (0.05f * float(rate)));
  float envelope = 0;
  for (float& sample : samples) {
    sample *= gain;
    envelope = std::max(std::abs(sample), envelope * release);
    if (envelope > kCeiling) sample *= kCeiling / envelope;
  }
}

}  // namespace

void Player_Entrance::OnPressedButton() {
  // The button is still sliding away as she walks off, and an echo would leave the room without its buttons.
  if (!actualPlayerState || GetState() == State::GO_OUT) return;
  if (!Permissions::IsGranted(Permissions::kMicrophone))
    return Permissions::Request(Permissions::kMicrophone);
  if (isInMisteryBox || SaveManager::playerIsSleeping ||
      actualPlayerState->IsPlaying(AnimationID::TALKING_SPEAK) ||
      actualPlayerState->IsPlaying(AnimationID::ACTION_SNIFF_FLOWERS)) {
    return;
  }
  if (!microphoneHasBeenInitialized) InitMicrophone();
  if (!microphoneHasBeenInitialized || hasPressedMicrophoneButton) return;
  if (!Mic().IsPresent()) return LogManager::Log("The device has not any microphone", LogType::ERROR);

  ChangeState(State::HEARING);
  if (AudioManager::instance) AudioManager::instance->StopPeloraSounds();
  StartRecording();
  recordingButton->object.Sized(recordButtonBigSize);
  recordingButton->color = {1, 0, 0, 1};
  hasPressedMicrophoneButton = true;
}

void Player_Entrance::InitMicrophone() {
  // Each press looks again, as one may have been plugged in meanwhile.
  if (!Mic().IsPresent())
    return LogManager::Log("There is no microphone, so she cannot listen", LogType::WARNING);
  microphoneHasBeenInitialized = onFocus = true;
  recordingAudioLevel /= 2;
  if (!customSampleRate && Mic().MaxRate() > 0) sampleRate = Mic().MaxRate();
  EngineLog::Info("SampleRate After device caps: {}", sampleRate);
}

void Player_Entrance::StartRecording() {
  micState = MicrophoneState::RECORDING;
  startRecording = Time::Now();
  audioSource->clip = nullptr;
  EngineLog::Info("SampleRate when start: {}", sampleRate);
  Mic().Start(sampleRate, maxRecordTime);
}

void Player_Entrance::RecordUpdate() {
  if (!onFocus || framesToCheckAudioLevelCounter++ % std::max(framesToCheckAudioLevel, 1) != 0) return;
  if (Time::Now() - startRecording >= maxRecordTime) OnExitButton();
}

bool Player_Entrance::CheckIfICanRecord() const {
  const auto isLoud = [this](float sample) { return std::abs(sample) >= recordingAudioLevel; };
  return microphoneHasBeenInitialized && std::ranges::any_of(Mic().Samples(), isLoud);
}

void Player_Entrance::OnExitButton() {
  if (!std::exchange(hasPressedMicrophoneButton, false) || micState != MicrophoneState::RECORDING) return;
  if (Time::Now() - startRecording >= std::min(minRecordTime, maxRecordTime)) {
    return ChangeState(State::TALKING);
  }
  DropRecording();
}

// No frame runs in the background, so neither the lifted finger nor the time limit would close the
// microphone.
void Player_Entrance::OnPause(bool paused) {
  if (paused && std::exchange(hasPressedMicrophoneButton, false)) DropRecording();
}

void Player_Entrance::DropRecording() {
  RestartMicrophone();
  EnableButtonRecordingButton();
  ChangeState(State::IDLE);
}

void Player_Entrance::PlayAudio(std::string speakingState, std::string idleStateName) {
  micState = MicrophoneState::PLAYING;
  EndMicrophone();
  std::vector<float> samples = Mic().Samples();
  if (samples.empty()) return EnableButtonRecordingButton();

  DisableButtonRecordingButton();
  anim->SetBool("Talking", true);
  anim->Play(speakingState);
  LevelLikeHerVoice(samples, sampleRate);
  if (AudioManager::instance) audioSource->volume = AudioManager::instance->maxPlayerAnimationsVolume;
  audioSource->clip = MakeAudioClip("Audio Recorded", std::move(samples), sampleRate);
  audioSource->Play();
  EngineLog::Info("Audio clip length: {}", audioSource->clip->seconds);
  speaking = StartRoutine(SpeakFor(audioSource->clip->seconds, std::move(idleStateName)));
}

Routine Player_Entrance::SpeakFor(float seconds, std::string idleStateName) {
  co_await Seconds(seconds);
  anim->SetBool("Talking", false);
  anim->Play(idleStateName);
  EnableButtonRecordingButton();
}

void Player_Entrance::AbandonEcho() {
  RestartMicrophone();
  hasPressedMicrophoneButton = false;
  speaking.Stop();
  anim->SetBool("Talking", false);
  FadeListeningPose(0);
}

void Player_Entrance::RestartMicrophone() {
  audioSource->Stop();
  EndMicrophone();
}

void Player_Entrance::MuteAudio() {
  onFocus = false;
  micState = MicrophoneState::LISTENING;
  EndMicrophone();
}

void Player_Entrance::EndMicrophone() {
  if (microphoneHasBeenInitialized) Mic().Stop();
}

void Player_Entrance::FadeListeningPose(float weight) {
  hearingCoroutine.Stop();
  const float from = anim->LayerWeight(kListeningLayer);
  if (from == weight) return;
  hearingCoroutine = StartRoutine(CustomTween::Play(
      0.2f, from, weight, [this](float value) { anim->SetLayerWeight(kListeningLayer, value); }));
}

void Player_Entrance::EnableButtonRecordingButton() {
  if (!SaveManager::playerIsSleeping) ShowButton(true);
}

void Player_Entrance::ShowButton(bool enabled) {
  recordingButton->object.Sized(recordButtonOrinalSize).Require<Button>().interactable = enabled;
  recordingButton->color = recordingIcon->color = kWhite.WithAlpha(enabled ? 1 : 0.7f);
}

}  // namespace pelora
