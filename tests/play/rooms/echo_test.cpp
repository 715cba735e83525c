/*
 * Holds the record button in the entrance and checks what the pet says back, using a scripted
 * microphone and a speaker that only collects clips. The microphone measures its recording by the
 * game's clock, so stepping the game with the button held is what fills it. The fixture hands both
 * devices to the platform through the options and keeps them itself, so the same two objects serve
 * every start of the game within a test. Tests then compare the collected clips with the
 * microphone's samples and the pet's state.
 */
#include "engine/audio/audio_output.h"
#include "engine/audio/microphone.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "frame/audio_manager.h"
#include "house_test.h"
#include "pet/pelora_model.h"
#include "rooms/entrance/player_entrance.h"

namespace pelora {
namespace {

using State = Player::State;

/// Hears a rising tone, so that every sample of a recording is known.
struct ToneMicrophone : Microphone {
  static constexpr int kRate = 8000;
  // The phase grows with the square of the index, which makes the pitch rise: sample 1000 is at 10
  // radians, sample 2000 at 40.
  static float SampleAt(size_t index) { return std::sin(float(index) * float(index) * 1e-5f); }

  bool IsPresent() override { return present; }
  int MaxRate() override { return kRate; }
  // The requested rate and length are ignored, so this microphone does not stop by itself. A
  // recording ends only when Stop is called.
  bool Start(int, float) override {
    from = Time::Now();
    return open = true;
  }
  void Stop() override {
    // Only the first Stop after a Start sets the end. A repeated one must not move it, or the
    // finished recording would grow.
    if (std::exchange(open, false)) to = Time::Now();
  }
  bool IsRecording() override { return open; }
  // Seconds times rate: 1.5 seconds give 12000 samples. After Stop the count stands still, so the
  // recording can be read later. A deaf microphone opens normally but stays at 0.
  size_t Position() override { return deaf ? 0 : size_t(((open ? Time::Now() : to) - from) * kRate); }
  std::vector<float> Samples() override {
    std::vector<float> samples(Position());
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = sound(i);
    return samples;
  }

  std::function<float(size_t)> sound = SampleAt;
  bool present = true, deaf = false, open = false;
  double from = 0, to = 0;
};

/// Keeps the recordings that are played aloud.
struct Loudspeaker : AudioOutput {
  void Play(VoiceId, AudioClipPtr clip, bool, float volume) override {
    // Clips that carry no samples or are played at no volume are left out, so an empty list means
    // that no recording was audible.
    if (clip->samples.empty() || volume <= 0) return;
    echoes.push_back(clip);
    // Grows together with echoes: volumes[i] belongs to echoes[i].
    volumes.push_back(volume);
  }
  void Adjust(VoiceId, float, bool) override {}
  void Stop(VoiceId) override {}

  std::vector<AudioClipPtr> echoes;
  std::vector<float> volumes;
};

// A level of 1 is 0 dB and half of it about -6 dB. Adding decibels multiplies the levels.
float Decibels(float level) { return 20 * std::log10(level); }

// The samples must not be empty, since the sum is divided by their number.
float RmsOf(const std::vector<float>& samples) {
  double sum = 0;
  for (const float sample : samples) sum += double(sample) * sample;
  return float(std::sqrt(sum / double(samples.size())));
}

/// The middle loudness of her own voice clips, as `sox` measures a file.
float HerVoiceDecibels() {
  // One known clip leads to the folder, and all .ogg files beside it are measured.
  const std::filesystem::path folder = LoadAudioClip("voice/talking_speak")->file.parent_path();
  std::vector<float> levels;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".ogg") continue;
    // sox writes its statistics to the error stream, which popen does not read unless it is
    // redirected.
    const std::string command = fmt::format("sox '{}' -n stats 2>&1", entry.path().string());
    FILE* pipe = popen(command.c_str(), "r");
    char line[256];
    while (pipe && std::fgets(line, sizeof line, pipe)) {
      // The label is ten characters long, so the number is parsed from what follows it.
      if (std::string_view(line).starts_with("RMS lev dB")) levels.push_back(std::stof(line + 10));
    }
    if (pipe) pclose(pipe);
  }
  EXPECT_GT(levels.size(), 20u);
  // Puts the middle value in its place without sorting the rest. Of an even number it is the upper
  // of the two middle ones: index 12 of 24.
  std::ranges::nth_element(levels, levels.begin() + levels.size() / 2);
  return levels[levels.size() / 2];
}

class EchoTest : public HouseTest {
 protected:
  EchoTest() {
    options.grantPermissions = true;
    options.adjustPlatform = [this](Platform& platform) {
      platform.microphone = microphone;
      platform.audio = speaker;
    };
  }

  // Leaves the finger down, so that a test can look at the pet while she listens.
  void Hold(float seconds) {
    game->Down(game->See("RecordButton")->rect.Center());
    game->Step(seconds);
  }
  void Say(float seconds) {
    Hold(seconds);
    game->Up();
    // One more frame lets the game act on the release before the test looks at the result.
    game->Frame();
  }
  static State PetState() { return The<Player>().GetState(); }
  static Animator& Anim() { return The<Player>().object.Child(0).Require<Animator>(); }
  bool CanRecord() { return game->See("RecordButton")->button; }

  std::shared_ptr<ToneMicrophone> microphone = std::make_shared<ToneMicrophone>();
  std::shared_ptr<Loudspeaker> speaker = std::make_shared<Loudspeaker>();
};

TEST_F(EchoTest, SheListensWhileTheButtonIsHeldAndSaysItBack) {
  Enter("Entrance");
  EXPECT_FALSE(microphone->open);
  Hold(1.5f);
  EXPECT_TRUE(The<Player_Entrance>().CheckIfICanRecord());
  EXPECT_TRUE(microphone->open);
  EXPECT_EQ(Anim().LayerWeight(kListeningLayer), 1);

  game->Up();
  game->Step(1);
  EXPECT_FALSE(microphone->open);
  EXPECT_TRUE(Anim().IsIn("Armature_speak"));
  EXPECT_EQ(Anim().LayerWeight(kListeningLayer), 0);
  EXPECT_FALSE(CanRecord());
  ASSERT_EQ(speaker->echoes.size(), 1u);
  // The echo is neither trimmed nor padded: it has as many samples as the microphone gave.
  EXPECT_EQ(speaker->echoes[0]->samples.size(), microphone->Samples().size());
  EXPECT_NEAR(speaker->echoes[0]->seconds, 1.5f, 0.05f);

  // Now 1.7 seconds after the release, just beyond the length of the clip, so she has finished
  // speaking.
  game->Step(0.7f);
  EXPECT_EQ(PetState(), State::IDLE);
  EXPECT_TRUE(CanRecord());
}

// Syllables of a quarter of a second with short breaths between, as a child says a few words.
TEST_F(EchoTest, TheChildsWordsComeBackAsLoudAsHerOwnVoiceAndUnclipped) {
  const struct {
    const char* said;
    float peak;
  } cases[] = {{"whispered", 0.03f}, {"spoken", 0.3f}, {"shouted into an overdriven microphone", 4}};
  Enter("Entrance");
  // The loudness of the files plus the volume they are played at, both in decibels, is what the
  // child hears. The echo is measured in the same way below.
  const float herVoice = HerVoiceDecibels() + Decibels(AudioManager::instance->maxPlayerAnimationsVolume);
  for (const auto& voice : cases) {
    SCOPED_TRACE(voice.said);
    microphone->sound = [peak = voice.peak](size_t index) {
      // Each cycle has 0.25 seconds of sound and 0.1 of silence. At 0.8 seconds the remainder is
      // 0.1, inside a syllable; at 0.65 it is 0.3, a breath.
      const float time = float(index) / ToneMicrophone::kRate, syllable = std::fmod(time, 0.35f);
      if (syllable > 0.25f) return 0.0f;
      const float tone = std::sin(1382 * time) + 0.5f * std::sin(2765 * time) + 0.3f * std::sin(4147 * time);
      // The half sine fades each syllable in and out. A peak of 4 goes far beyond full scale, and
      // the clamp cuts it flat as an overdriven input would.
      return std::clamp(peak * std::sin(syllable / 0.25f * 3.1416f) * tone / 1.6f, -1.0f, 1.0f);
    };
    speaker->echoes.clear();
    speaker->volumes.clear();
    Say(2.5f);
    ASSERT_EQ(speaker->echoes.size(), 1u);
    const std::vector<float>& echo = speaker->echoes[0]->samples;
    // Three decibels either way is a factor of about 1.4 in level.
    EXPECT_NEAR(Decibels(RmsOf(echo) * speaker->volumes[0]), herVoice, 3);
    EXPECT_LT(std::ranges::max(echo, {}, [](float sample) { return std::abs(sample); }), 1);
    // She cannot be recorded while she is speaking, so the next voice has to wait for the end of
    // this echo.
    ASSERT_TRUE(WaitUntil([] { return PetState() == State::IDLE; }));
    game->Step(0.5f);
  }
}

TEST_F(EchoTest, AShortPressIsDroppedAndALongOneEndsAtThirtySeconds) {
  Enter("Entrance");
  Say(0.5f);
  EXPECT_EQ(PetState(), State::IDLE);
  EXPECT_FALSE(microphone->open);
  EXPECT_TRUE(speaker->echoes.empty());

  // The recording is cut off while the finger is still down, and the late release must not produce
  // a second echo.
  Hold(45);
  EXPECT_FALSE(microphone->open);
  game->Up();
  EXPECT_EQ(PetState(), State::TALKING);
  ASSERT_EQ(speaker->echoes.size(), 1u);
  EXPECT_NEAR(speaker->echoes[0]->seconds, 30, 0.05f);
}

TEST_F(EchoTest, WithoutAMicrophoneOrWithoutSamplesTheButtonGoesOnWorking) {
  microphone->present = false;
  Enter("Entrance");
  // The number of the press is also the number of warnings expected so far: each press logs one.
  for (const int presses : {1, 2}) {
    Hold(1);
    EXPECT_EQ(PetState(), State::IDLE);
    EXPECT_EQ(The<Player_Entrance>().recordingButton->color, kWhite);
    game->Up();
    game->Frame();
    EXPECT_EQ(TimesLogged("There is no microphone"), presses);
  }
  EXPECT_TRUE(CanRecord());

  // Now the microphone opens but delivers nothing. The button is blocked at first, and she has to
  // give up waiting and return to idle.
  microphone->present = microphone->deaf = true;
  Say(1);
  EXPECT_FALSE(The<Player_Entrance>().CheckIfICanRecord());
  game->Step(2.1f);
  EXPECT_EQ(PetState(), State::IDLE);
  EXPECT_TRUE(speaker->echoes.empty());

  microphone->deaf = false;
  Say(1);
  EXPECT_EQ(speaker->echoes.size(), 1u);
}

TEST_F(EchoTest, NothingIsRecordedUntilThePermissionIsGiven) {
  options.grantPermissions = false;
  Enter("Entrance");
  for (const char* answer : {"DenyPermission", "AllowPermission"}) {
    Say(1);
    // Start stores the current time here, so 0 means that the microphone has not been opened.
    // Neither the press that is refused nor the one that is granted records; the next one does.
    EXPECT_EQ(microphone->from, 0);
    TapAndSettle(answer);
  }
  Say(1);
  EXPECT_EQ(speaker->echoes.size(), 1u);
}

TEST_F(EchoTest, TheSoundSwitchIsKeptAcrossARestartAndLeavesHerMiming) {
  Enter("Entrance");
  TapAndSettle("OpenOptions");
  EXPECT_TRUE(Sees("SoundTick"));
  Tap("SoundOnOff");

  Enter("Entrance");
  Say(1);
  // The sound is off but the animation still plays.
  EXPECT_TRUE(Anim().IsIn("Armature_speak"));
  EXPECT_TRUE(speaker->echoes.empty());
  EXPECT_EQ(game->Heard(), std::vector<std::string>());

  TapAndSettle("OpenOptions");
  EXPECT_FALSE(Sees("SoundTick"));
  Tap("SoundOnOff");
  TapAndSettle("CloseOptions");
  Say(1);
  EXPECT_EQ(speaker->echoes.size(), 1u);
  EXPECT_EQ(Saved("SOUND_ENABLED"), 1);
}

TEST_F(EchoTest, WhateverASecondFingerStartsClosesTheMicrophone) {
  for (const char* name :
       {"GoToDecorationMode", "OpenOptions", "OpenShop", "OpenActivityPanel", "LoadGarden"}) {
    Enter("Entrance");
    // The second touch needs multi-touch switched on. It lands and lifts while the first finger is
    // still on the record button.
    Input::SetMultiTouch(true);
    Hold(1);
    game->Down(game->See(name)->rect.Center(), 1);
    game->Up(1);
    game->Up();
    EXPECT_FALSE(microphone->open) << name;
  }
}

TEST_F(EchoTest, TheBoxCutsHerSpeechShort) {
  Enter("Entrance");
  Say(2);
  Tap("MisteryBoxZone");
  game->Step(2.2f);
  EXPECT_TRUE(Anim().IsIn("Armature_open box"));
  EXPECT_FALSE(CanRecord());
}

TEST_F(EchoTest, TheBackgroundClosesTheMicrophoneAndDropsWhatWasSaid) {
  Enter("Entrance");
  Hold(1);
  game->SetInBackground(true);
  EXPECT_FALSE(microphone->open);
  game->SetInBackground(false);
  game->Step(0.5f);
  EXPECT_TRUE(speaker->echoes.empty());
  // The interrupted press was not released, and a new one must work all the same.
  Say(1);
  EXPECT_EQ(speaker->echoes.size(), 1u);
}

TEST_F(EchoTest, APressAsSheWalksOffDoesNotLeaveTheRoomWithoutButtons) {
  Enter("Entrance");
  ASSERT_TRUE(WaitUntil([] { return PetState() == State::GO_OUT; }, 400));
  // She is already leaving when the button is pressed. The buttons must still come back after her
  // walk.
  Say(1);
  game->Step(5);
  game->TapAt({270, 760});
  EXPECT_TRUE(WaitUntil([&] { return Sees("LoadGarden"); }));
}

}  // namespace
}  // namespace pelora
