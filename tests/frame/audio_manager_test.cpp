/*
 * Drives the audio manager through its static calls in a running game and judges it by the samples
 * SDL writes to a file, by the names game->Heard() returns and by the state of the AudioSource
 * components. Each test begins with Enter(), which also lets the sound fade of the scene load run
 * out, so later volumes start from rest. Fades are then timed in game seconds with game->Step; the
 * test of real output has to wait with Eventually instead.
 */
#include "frame/audio_manager.h"

#include <cstring>

#include "frame/lutko_sound.h"
#include "frame/pet_hooks.h"
#include "frame/scene_manager.h"
#include "frame_fixture.h"
#include "platform/platform.h"

namespace pelora {
namespace {

class AudioManagerTest : public FrameTest {
 protected:
  static AudioManager& Audio() { return *AudioManager::instance; }
  static AudioSource& Source(std::string_view name) {
    return Audio().object.Require(name).Require<AudioSource>();
  }
  static AudioSource& FirstPooled() { return Audio().object.Require<AudioSource>(); }
};

TEST_F(AudioManagerTest, SoundReachesTheOutputAndTheSwitchSilencesIt) {
  // SDL takes its driver and file name from the environment when audio is opened, so both must be
  // set before Enter() builds the platform.
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", (options.dataDir / "out.raw").c_str(), 1);
  adjustPlatform = [](Platform& platform) { platform.audio = MakeAudioOutput(); };
  Enter();
  // Of the last quarter of a second that was written.
  const auto peak = [&] {
    const std::string bytes = DataFile("out.raw");
    // The samples start at zero, so a file still shorter than 44100 bytes counts as silence. That
    // is why each wait for silence comes after a wait for sound.
    std::vector<int16_t> samples(22050);
    const size_t size = samples.size() * sizeof(int16_t);
    // The start is rounded down to an even byte, so that a half-written sample cannot shift the
    // rest: of 44103 bytes, the copy starts at 2, not 3.
    if (bytes.size() >= size) std::memcpy(samples.data(), &bytes[(bytes.size() - size) & ~1ul], size);
    return std::ranges::max(samples);
  };
  AudioManager::PlayMusic(MusicID::ENTRANCE);
  EXPECT_TRUE(Eventually([&] { return peak() > 1000; }));
  AudioManager::musicEnabled = false;
  EXPECT_TRUE(Eventually([&] { return peak() == 0; }));
  // The fanfare rings for two seconds: long enough to be heard, and then to be cut off by the switch.
  AudioManager::PlaySound(SoundID::UI_LEVEL_UP);
  EXPECT_TRUE(Eventually([&] { return peak() > 1000; }));
  AudioManager::soundEnabled = false;
  EXPECT_TRUE(Eventually([&] { return peak() == 0; }));
  // The switch mutes the fanfare but does not stop it.
  EXPECT_TRUE(Audio().IsPlayingSound(SoundID::UI_LEVEL_UP));
}

TEST_F(AudioManagerTest, EverySoundSetOfTheGameLoadsCleanly) {
  Enter();
  for (const char* scene :
       {"Splash", "Entrance", "EntranceTutorial", "BedRoom", "BedroomTutorial", "Kitchen", "KitchenTutorial",
        "Garden", "Photo", "CupcakesShop", "Minigame_Cupcakes", "Minigame_Dressing", "Minigame_Watering",
        "Minigame_Sheep", "Minigame_Dishwashing", "Minigame_CakeFactory", "Minigame_Pomplu"}) {
    Audio().LoadSounds(scene);
    EXPECT_TRUE(Audio().GetAudioBySoundId(SoundID::UI_TRANSITION)) << scene;
  }
  EXPECT_FALSE(Logged("Warning: "));
  // The lookup comes back empty after this call, so a load replaces the former scene's set instead
  // of adding to it.
  Audio().LoadSounds("Minigame_TidyUp");
  EXPECT_FALSE(Audio().GetAudioBySoundId(SoundID::UI_TRANSITION));
}

TEST_F(AudioManagerTest, OverlaysAndTheSwitchDropSounds) {
  Enter();
  // Heard() returns what was played since its last call, so each round is judged alone.
  const auto playAll = [&] {
    AudioManager::PlaySound(SoundID::UI_CLICK);
    // The flag carries a sound past an open shop, but not past the switch.
    AudioManager::PlaySound(SoundID::UI_LEVEL_UP, true);
    AudioManager::PlayPeloraSound(SoundID::ACTION_HAPPY);
    return game->Heard();
  };
  EXPECT_THAT(playAll(), ElementsAre("UI_CLICK", "UI_LEVEL_UP", "ACTION_HAPPY"));
  petHooks->shopIsOpen = [] { return true; };
  EXPECT_THAT(playAll(), ElementsAre("UI_LEVEL_UP"));
  AudioManager::soundEnabled = false;
  EXPECT_THAT(playAll(), IsEmpty());
  game->Frame();
  EXPECT_TRUE(Source("Other").mute);
}

TEST_F(AudioManagerTest, ASceneChangeFadesTheScenesSoundsButNotTheFanfare) {
  Enter();
  AudioManager::PlaySound(SoundID::UI_LEVEL_UP);
  AudioManager::PlaySound(SoundID::UI_REWARD_PANEL_SHOW);
  EXPECT_TRUE(Audio().IsPlayingSound(SoundID::UI_REWARD_PANEL_SHOW));
  // Guards against an answer of true for whatever sound is asked about while the source is busy.
  EXPECT_FALSE(Audio().IsPlayingSound(SoundID::UI_CLICK));
  SceneManager::LoadScene("Kitchen");
  game->Step(0.25f);
  // Half of 0.3 after 0.25 s means a fade of half a second; the next step passes its end.
  EXPECT_NEAR(Source("Sounds").volume, 0.15f, 0.02f);
  game->Step(0.3f);
  EXPECT_FALSE(Audio().IsPlaying());
  // The volume is back at its full value once the sounds have stopped, or the next scene's would
  // be inaudible.
  EXPECT_EQ(Source("Sounds").volume, 0.3f);
  EXPECT_TRUE(Audio().IsPlayingSound(SoundID::UI_LEVEL_UP));
}

TEST_F(AudioManagerTest, APooledSoundLoopsUntilItIsFadedOrItsSceneEnds) {
  Enter("Minigame_Dishwashing");
  AudioManager::PlaySoundFadeIn(SoundID::TAP_WATERING);
  // Asking again for a sound that already loops starts no second one: Heard() lists it once.
  AudioManager::PlaySoundFadeIn(SoundID::TAP_WATERING);
  game->Step(30);
  EXPECT_THAT(game->Heard(), ElementsAre("TAP_WATERING"));
  EXPECT_TRUE(FirstPooled().IsPlaying());
  AudioManager::FadeOutSound(SoundID::TAP_WATERING);
  game->Step(0.05f);
  EXPECT_NEAR(FirstPooled().volume, 0.15f, 0.01f);
  game->Step(0.1f);
  EXPECT_FALSE(FirstPooled().IsPlaying());

  // Closed again halfway up, it goes down from where it had got to.
  AudioManager::PlaySoundFadeIn(SoundID::TAP_WATERING);
  game->Step(0.05f);
  const float halfway = FirstPooled().volume;
  AudioManager::FadeOutSound(SoundID::TAP_WATERING);
  game->Step(0.05f);
  EXPECT_LT(FirstPooled().volume, halfway);
  // A fade that began again from the full 0.3 would stand at 0.15 here, as it did above.
  EXPECT_LT(FirstPooled().volume, 0.1f);
  game->Step(0.1f);

  AudioManager::PlaySoundFadeIn(SoundID::TAP_WATERING);
  EXPECT_TRUE(FirstPooled().IsPlaying());
  Hop("Kitchen");
  game->Step(0.1f);
  EXPECT_FALSE(FirstPooled().IsPlaying());
}

TEST_F(AudioManagerTest, TheNextScenesMusicSurvivesTheLastOnesFade) {
  Enter();
  AudioManager::PlayMusic(MusicID::ENTRANCE);
  game->Step(2);
  AudioManager::StopMusic();
  game->Step(0.6f);
  AudioManager::PlayMusic(MusicID::KITCHEN);
  // The old music is still fading 0.6 s after the stop, so the new request arrives in the middle
  // of that fade.
  EXPECT_TRUE(Audio().IsPlayingMusic(MusicID::ENTRANCE));
  game->Step(4);
  EXPECT_TRUE(Audio().IsPlayingMusic(MusicID::KITCHEN));
  EXPECT_FLOAT_EQ(Source("Music").volume, 0.3f);
}

TEST_F(AudioManagerTest, HeldSoundsGoOnWhereTheyWereWhileTheMusicOnlyFallsSilent) {
  Enter();
  AudioManager::PlayMusic(MusicID::ENTRANCE);
  AudioManager::PlaySound(SoundID::UI_LEVEL_UP);
  AudioManager::StopAllSounds();
  // Ten seconds outlast the two-second fanfare, so finding it still playing afterwards proves that
  // it was held, not merely muted.
  game->Step(10);
  EXPECT_TRUE(Source("Music").mute && Audio().IsPlayingMusic(MusicID::ENTRANCE));
  AudioManager::ResumeAllSounds();
  game->Frame();
  EXPECT_FALSE(Source("Music").mute);
  EXPECT_TRUE(Audio().IsPlayingSound(SoundID::UI_LEVEL_UP));
}

TEST_F(AudioManagerTest, ALutkoSoundOnABusySourceIsDroppedCutsInOrWaits) {
  struct Case {
    bool force, consecutive, playsAtOnce, playsLater;
  };
  Enter();
  auto& source = Scenes::Active().AddChild("Speaker").Add<AudioSource>();
  const LutkoSound sound{MakeAudioClip("second", std::vector<float>(100), 1000)};
  // "first" lasts 500 / 1000 = 0.5 s and "second" 0.1 s. After 0.1 s the source is still busy, so
  // only the forced sound has been heard; the waiting one follows within the next second.
  for (const Case& c :
       {Case{false, false, false, false}, {true, false, true, false}, {false, true, false, true}}) {
    source.PlayOneShot(MakeAudioClip("first", std::vector<float>(500), 1000));
    sound.PlaySound(source, c.force, 0, false, source, c.consecutive);
    game->Step(0.1f);
    EXPECT_EQ(Heard("second"), c.playsAtOnce);
    game->Step(1);
    EXPECT_EQ(Heard("second"), c.playsLater);
  }
}

}  // namespace
}  // namespace pelora
