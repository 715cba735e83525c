/*
 * Plays sounds through audio sources in a running game and checks what reaches the output, then
 * checks clip loading and the microphone with real sound files. The engine reports voices to
 * Loudspeaker through Play, Adjust and Stop, and the tests read its map back as one string.
 * Loudspeaker never drops a voice by itself, so the end of a clip is tested through IsPlaying
 * instead. The file tests write into the running game's data folder, so they start a game before
 * they make a tone.
 */
#include "engine/audio/audio.h"

#include <fstream>

#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/microphone.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "support/play.h"

namespace pelora {
namespace {

/// Knows what a listener would hear, had no sound run out.
struct Loudspeaker : AudioOutput {
  struct Sound {
    std::string name;
    float volume = 0;
    bool paused = false;
  };

  void Play(VoiceId voice, AudioClipPtr clip, bool, float volume) override {
    sounds[voice] = {clip->name, volume};
  }
  void Adjust(VoiceId voice, float volume, bool paused) override {
    // The name comes from the earlier Play; at() throws for a voice that was never played or is
    // already stopped.
    sounds[voice] = {sounds.at(voice).name, volume, paused};
  }
  void Stop(VoiceId voice) override { sounds.erase(voice); }

  // Lists voices in the order of their ids, each followed by a space, the last one too. A muted
  // sound is still listed, at volume 0, while a paused one is left out.
  std::string Audible() const {
    std::string all;
    for (const auto& [voice, sound] : sounds) {
      if (!sound.paused) all += fmt::format("{}@{} ", sound.name, sound.volume);
    }
    return all;
  }

  std::map<VoiceId, Sound> sounds;
};

// Silence at 100 samples a second, so 0.5 s makes 50 samples. Only the name and the length matter
// here.
AudioClipPtr Clip(std::string name, float seconds) {
  return MakeAudioClip(std::move(name), std::vector<float>(size_t(seconds * 100)), 100);
}

class AudioTest : public PlayTest {
 protected:
  void SetUp() override {
    // Set before StartWith, so that the game starts with this output in place.
    options.adjustPlatform = [this](Platform& platform) { platform.audio = speaker; };
    StartWith([&](Object& scene) {
      source = scene.AddChild("Source").Add<AudioSource>();
      other = scene.AddChild("Other").Add<AudioSource>();
    });
  }

  std::string AudibleAfterAFrame() {
    game->Frame();
    return speaker->Audible();
  }

  std::shared_ptr<Loudspeaker> speaker = std::make_shared<Loudspeaker>();
  Ref<AudioSource> source, other;
};

TEST_F(AudioTest, SoundsLastByTheUnscaledClockAndLoopsGoOn) {
  const AudioClipPtr brief = Clip("brief", 0.5f), lasting = Clip("lasting", 1);
  Time::SetScale(0);
  source->PlayOneShot(brief, "BEEP");
  source->PlayOneShot(lasting);
  // A null clip is accepted and leaves no entry in what was heard.
  source->PlayOneShot(nullptr);
  other->clip = brief;
  other->loop = true;
  other->Play();
  // The text given to PlayOneShot is noted instead of the clip's name.
  EXPECT_EQ(game->Heard(), (std::vector<std::string>{"BEEP", "lasting", "brief"}));

  game->Step(0.45f);
  EXPECT_TRUE(source->IsPlaying(brief));
  // 0.55 s have now passed, more than the 0.5 s of the brief clip, although the time scale is 0.
  game->Step(0.1f);
  EXPECT_FALSE(source->IsPlaying(brief));

  source->Pause();
  // Longer than what is left of the lasting clip, which must not run on while paused.
  game->Step(2);
  EXPECT_FALSE(source->IsPlaying());
  source->UnPause();
  // Without the pause the clip has run 0.45 + 0.1 + 0.35 = 0.9 s of its 1 s; the next step takes
  // it to 1.1 s.
  game->Step(0.35f);
  EXPECT_TRUE(source->IsPlaying(lasting));
  game->Step(0.2f);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_TRUE(other->IsPlaying());
}

TEST_F(AudioTest, TheOutputFollowsTheSource) {
  source->clip = Clip("tune", 9);
  source->Play();
  source->volume = 0.5f;  // Set after Play, as a fade does: the sound must not begin loud.
  source->PlayOneShot(Clip("pop", 9), {}, 0.5f);
  // A one-shot's own volume is multiplied by the source's: 0.5 * 0.5 = 0.25.
  EXPECT_EQ(AudibleAfterAFrame(), "tune@0.5 pop@0.25 ");
  source->Play();
  Audio::SetMasterVolume(0.5f);
  // Playing again replaces the old tune with a new voice, which is now listed after the pop. The
  // master volume halves both.
  EXPECT_EQ(AudibleAfterAFrame(), "pop@0.125 tune@0.25 ");
  source->mute = true;
  EXPECT_EQ(AudibleAfterAFrame(), "pop@0 tune@0 ");

  other->PlayOneShot(Clip("bell", 9));
  source->object.SetActive(false);
  // Play on an inactive object must start nothing, and deactivating it has already silenced the
  // tune and the pop.
  source->Play();
  EXPECT_EQ(AudibleAfterAFrame(), "bell@0.5 ");
  other->object.Destroy();
  EXPECT_EQ(AudibleAfterAFrame(), "");
}

TEST_F(AudioTest, CopiesOfASoundThatBeginInOneFrameSoundAsOne) {
  const AudioClipPtr pop = Clip("pop", 9);
  for (int copy = 0; copy < 30; ++copy) source->PlayOneShot(pop);
  EXPECT_EQ(AudibleAfterAFrame(), "pop@1 ");
  // A frame has passed since the first copies, so this one gets a voice of its own.
  source->PlayOneShot(pop);
  EXPECT_EQ(AudibleAfterAFrame(), "pop@1 pop@1 ");
}

TEST_F(AudioTest, AnAdvertisementHoldsTheGamesSoundAndTheBackgroundHoldsAll) {
  source->PlayOneShot(Clip("game", 1));
  game->Frame();
  Audio::SetPaused(true);
  other->ignoresPause = true;
  other->PlayOneShot(Clip("ad", 9));
  // Begun during the pause, this sound is held from the start and is heard only once the pause
  // ends.
  source->PlayOneShot(Clip("late", 1));
  // Twice the length of the held clips; they are still there at the end because their time stands
  // still too.
  game->Step(2);
  EXPECT_EQ(speaker->Audible(), "ad@1 ");

  game->SetInBackground(true);
  // Read without a frame in between: going to the background silences the output at once.
  EXPECT_EQ(speaker->Audible(), "");
  game->SetInBackground(false);
  Audio::SetPaused(false);
  EXPECT_EQ(AudibleAfterAFrame(), "game@1 ad@1 late@1 ");
}

class SoundFileTest : public PlayTest {
 protected:
  /// Three quarters of a second.
  std::filesystem::path MakeTone(const std::string& name) {
    const std::filesystem::path file = GetPlatform().dataFolder / name;
    std::filesystem::create_directories(file.parent_path());
    // Needs sox on the path. The sine peaks at 0.5, which the microphone test relies on.
    EXPECT_EQ(std::system(fmt::format("sox -n -r 22050 -b 16 '{}' synth 0.75 sine 440 vol 0.5 2>/dev/null",
                                      file.string())
                              .c_str()),
              0);
    return file;
  }
};

TEST_F(SoundFileTest, AClipKnowsItsLengthAndABadOneIsLoggedByName) {
  StartWith([](Object&) {});
  // Clip names are looked up under audio/ in the asset folder, so the tones made below are found
  // as assets.
  GetPlatform().assetFolder = GetPlatform().dataFolder;
  MakeTone("audio/whole.ogg");
  const std::filesystem::path cut = MakeTone("audio/cut.ogg");
  std::filesystem::resize_file(cut, 3000);
  std::ofstream(cut.parent_path() / "text.ogg") << std::string(200, 'x');

  EXPECT_NEAR(LoadAudioClip("whole")->seconds, 0.75f, 0.001f);
  for (const char* name : {"cut", "text", "absent"}) {
    EXPECT_EQ(LoadAudioClip(name), nullptr);
    EXPECT_TRUE(TakeError(fmt::format("{} is missing or damaged", name)));
  }
}

TEST_F(SoundFileTest, TheDriversMicrophoneHearsItsFileOnTheGameClock) {
  StartWith([](Object&) {});
  EXPECT_FALSE(GetPlatform().microphone->IsPresent());
  options.microphoneFile = MakeTone("voice.wav");
  // The microphone file is an option, so the game has to start again to take it up.
  StartWith([](Object&) {});
  Microphone& microphone = *GetPlatform().microphone;

  ASSERT_TRUE(microphone.Start(8000, 999));
  game->Step(1);
  game->SetInBackground(true);
  EXPECT_FALSE(microphone.IsRecording());
  game->SetInBackground(false);
  // Recording ended with the move to the background, so this second adds nothing: 8000 samples,
  // not 16000.
  game->Step(1);

  const std::vector<float> samples = microphone.Samples();
  ASSERT_NEAR(samples.size(), 8000, 2);
  // The tone ends at 0.75 s, sample 6000. This stretch lies just before that and spans several
  // periods of 440 Hz, so it holds a peak; the next one lies after it and is silent.
  EXPECT_NEAR(*std::max_element(&samples[5800], &samples[5900]), 0.5f, 0.05f);
  EXPECT_EQ(*std::max_element(&samples[6100], &samples[7900]), 0);
}

}  // namespace
}  // namespace pelora
