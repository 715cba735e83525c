/*
 * Keeps a list of voices and brings the audio output into line with it. Sources add, pause and
 * remove voices in the list; only removals reach the output at once, while starts, volumes and
 * holds wait for `Audio::Update` or a change of background, which compare each voice with what the
 * output was last told. How long a voice lasts is counted here from the clip's length, so nothing
 * is asked of the output. Sources and the global settings share one `state`.
 */
#include "engine/audio/audio.h"

#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/microphone.h"
#include "engine/core/run_static.h"
#include "engine/core/time.h"
#include "engine/pace.h"
#include "engine/platform.h"

namespace pelora {
namespace {

struct Voice {
  VoiceId id = 0;
  Ref<AudioSource> source;
  AudioClipPtr clip;
  bool isOneShot = false, loops = false;
  float volumeScale = 1;
  float secondsLeft = 0;
  bool paused = false;

  // What the output has been told.
  bool begun = false, held = false;
  float volume = 0;

  bool IsOf(const AudioSource* other) const { return source.Get() == other; }
};

struct State {
  std::vector<Voice> voices;
  float masterVolume = 1;
  bool paused = false, inBackground = false;
  std::function<void(std::string_view)> playListener;
};
RunStatic<State> state;
// Stands outside `state` and only counts up, so that the output never meets an id twice.
VoiceId lastVoiceId = 0;

AudioOutput& Output() { return *GetPlatform().audio; }

void StopVoices(auto matches) {
  std::erase_if(state->voices, [&](const Voice& voice) {
    if (!matches(voice)) return false;
    // A voice that has not begun is unknown to the output, so there is nothing to stop.
    if (voice.begun) Output().Stop(voice.id);
    return true;
  });
}

void AddVoice(Voice voice, std::string_view label) {
  if (!voice.clip || !voice.source->IsActiveAndEnabled()) return;
  // Told before the check for twins, so the listener also hears of a one-shot that is then
  // dropped.
  if (state->playListener && !voice.source->mute) {
    state->playListener(label.empty() ? voice.clip->name : label);
  }
  // Copies that begin together would only add up to one sound that clips.
  const auto isTwin = [&](const Voice& other) {
    return other.isOneShot && !other.begun && !other.paused && other.source == voice.source &&
           other.clip == voice.clip && other.volumeScale == voice.volumeScale;
  };
  if (voice.isOneShot && std::ranges::any_of(state->voices, isTwin)) return;
  voice.id = ++lastVoiceId;
  voice.secondsLeft = voice.clip->seconds;
  state->voices.push_back(std::move(voice));
}

// Marks only the voices there now: one added later starts unpaused, and the output learns of the
// change in `TellOutput`.
void PauseVoices(const AudioSource* source, bool paused) {
  for (Voice& voice : state->voices) {
    if (voice.IsOf(source)) voice.paused = paused;
  }
}

void TellOutput(Voice& voice) {
  const AudioSource& source = *voice.source;
  // A source at 0.8 with a scale of 2 and a master volume of 0.5 gives 0.8; with a master volume
  // of 1 the product 1.6 is cut to 1.
  const float volume = source.mute ? 0 : Clamp01(source.volume * voice.volumeScale * state->masterVolume);
  const bool held = voice.paused || state->inBackground || (state->paused && !source.ignoresPause);
  if (voice.begun) {
    if (volume != voice.volume || held != voice.held) Output().Adjust(voice.id, volume, held);
  } else if (!held) {
    // A voice held before it began is not sent at all until it is released, and then starts from
    // its beginning.
    Output().Play(voice.id, voice.clip, voice.loops, volume);
    voice.begun = true;
  }
  voice.volume = volume;
  voice.held = held;
}

void TellOutputOfAll() {
  // Must come first, since `TellOutput` dereferences the source.
  StopVoices([](const Voice& voice) { return !voice.source || !voice.source->IsActiveAndEnabled(); });
  for (Voice& voice : state->voices) TellOutput(voice);
}

}  // namespace

void AudioSource::Play(std::string_view label) {
  // One-shots of this source sound on. Without a clip, the last `Play` is still ended and nothing
  // takes its place.
  StopVoices([&](const Voice& voice) { return voice.IsOf(this) && !voice.isOneShot; });
  AddVoice({.source = this, .clip = clip, .loops = loop}, label);
}

void AudioSource::PlayOneShot(AudioClipPtr shot, std::string_view label, float volumeScale) {
  AddVoice({.source = this, .clip = std::move(shot), .isOneShot = true, .volumeScale = volumeScale}, label);
}

void AudioSource::Stop() {
  StopVoices([&](const Voice& voice) { return voice.IsOf(this); });
}

void AudioSource::Pause() { PauseVoices(this, true); }
void AudioSource::UnPause() { PauseVoices(this, false); }

bool AudioSource::IsPlaying() const {
  return std::ranges::any_of(state->voices,
                             [&](const Voice& voice) { return voice.IsOf(this) && !voice.paused; });
}

bool AudioSource::IsPlaying(const AudioClipPtr& which) const {
  return std::ranges::any_of(state->voices, [&](const Voice& voice) {
    return voice.IsOf(this) && !voice.paused && voice.clip == which;
  });
}

float Audio::MasterVolume() { return state->masterVolume; }
void Audio::SetMasterVolume(float volume) { state->masterVolume = Clamp01(volume); }
bool Audio::IsPaused() { return state->paused; }
void Audio::SetPaused(bool paused) { state->paused = paused; }

void Audio::SetPlayListener(std::function<void(std::string_view)> listener) {
  state->playListener = std::move(listener);
}

void Audio::Update() {
  for (Voice& voice : state->voices) {
    // `begun` and `held` date from the last time the output was told, so a new voice loses no time
    // in the update that begins it: a clip of 1 second at 0.25 a frame ends in the fourth update
    // after that one.
    if (voice.begun && !voice.held && !voice.loops) voice.secondsLeft -= Time::UnscaledDelta();
    // A source's own clip, neither looping nor a one-shot, is speech played back, and moves a mouth.
    if (!voice.loops && !voice.isOneShot && !voice.paused) Pace::Stir();
  }
  // The device runs a little behind the game, so a voice whose time is up is left to ring out.
  std::erase_if(state->voices, [](const Voice& voice) { return voice.secondsLeft <= 0; });
  TellOutputOfAll();
}

void Audio::SetInBackground(bool background) {
  state->inBackground = background;
  TellOutputOfAll();
  if (background) GetPlatform().microphone->Stop();
}

}  // namespace pelora
