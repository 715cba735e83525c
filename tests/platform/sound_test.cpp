// SDL's disk driver stands in for the devices: it writes what is played to a file, and hears another.
#include <cmath>
#include <cstring>

#include <dlfcn.h>

#include "machine_test.h"

namespace pelora {
namespace {

class SoundTest : public MachineTest {
 protected:
  static constexpr int kRate = 44100;

  SoundTest() {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", (folder / "out.raw").c_str(), 1);
    setenv("SDL_DISKAUDIOFILEIN", (folder / "in.raw").c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "4", 1);
  }

  /// A file with a tone at half of full scale, after a silence.
  AudioClipPtr Tone(float seconds, float silence = 0) {
    const std::filesystem::path file = folder / fmt::format("tone-{}-{}.ogg", seconds, silence);
    const auto command = fmt::format("sox -n -r {} '{}' synth {} sine 441 vol 0.5 pad {}", kRate,
                                     file.string(), seconds - silence, silence);
    EXPECT_EQ(std::system(command.c_str()), 0);
    return std::make_shared<AudioClip>("tone", seconds, kRate, file);
  }

  /// The left channel so far, from -1 to 1.
  std::vector<float> Played() {
    const std::string bytes = ReadFile(folder / "out.raw");
    std::vector<float> left(bytes.size() / 4);
    for (size_t i = 0; i < left.size(); ++i) {
      int16_t sample = 0;
      std::memcpy(&sample, &bytes[i * 4], sizeof sample);
      left[i] = float(sample) / 32768;
    }
    return left;
  }

  /// Waits until the last tenth of a second peaks at that level.
  bool SettlesAt(float level) {
    return Eventually([&] {
      const std::vector<float> played = Played();
      return played.size() > kRate / 10 &&
             std::abs(*std::max_element(played.end() - kRate / 10, played.end()) - level) < 0.03f;
    });
  }
};

TEST_F(SoundTest, EffectsAndStreamedMusicFollowVolumePauseAndStop) {
  const auto output = MakeAudioOutput();
  VoiceId voice = 0;
  for (const float seconds : {0.5f, 12.0f}) {
    SCOPED_TRACE(seconds);
    output->Play(++voice, Tone(seconds), true, 1);
    ASSERT_TRUE(SettlesAt(0.5f));
    output->Adjust(voice, 0.5f, false);
    ASSERT_TRUE(SettlesAt(0.25f));
    output->Adjust(voice, 0.5f, true);
    ASSERT_TRUE(SettlesAt(0));
    output->Adjust(voice, 0.2f, false);
    ASSERT_TRUE(SettlesAt(0.1f));
    output->Adjust(voice, 1, true);  // Must not hold up the next voice.
    output->Stop(voice);
    ASSERT_TRUE(SettlesAt(0));
  }
  output->Play(++voice, Tone(12), true, 1);
  EXPECT_TRUE(SettlesAt(0.5f));
  output->Stop(voice);
  EXPECT_TRUE(SettlesAt(0));
}

TEST_F(SoundTest, ADeviceThatGoesAwayIsOpenedAgainWhenItIsBackAndPicksUpWhereTheGameIs) {
  // At the pace of a real device, so that the file tells how late things begin.
  unsetenv("SDL_DISKAUDIODELAY");
  // The driver takes a file that cannot be written for a device that has gone away, and so opens it and loses
  // it at once, time after time. It cannot open a folder at all.
  const std::filesystem::path file = folder / "out.raw";
  std::filesystem::create_symlink("/dev/full", file);
  const auto output = MakeAudioOutput();
  // Begun again from its start, the music would be silent for two seconds.
  const AudioClipPtr music = Tone(12, 2);
  const auto began = std::chrono::steady_clock::now();
  output->Play(1, music, true, 1);
  // Over long before the device is back, and louder than the music with it.
  output->Play(2, MakeAudioClip("beep", std::vector(8000, 0.5f), 16000), false, 1);
  std::this_thread::sleep_until(began + std::chrono::milliseconds(1500));
  std::filesystem::remove(file);
  std::filesystem::create_directory(file);
  std::this_thread::sleep_until(began + std::chrono::milliseconds(2500));
  EXPECT_EQ(LinesWith("sound device has gone away"), 1);
  EXPECT_EQ(LinesWith("sound device is back"), 0);

  std::filesystem::remove(file);
  ASSERT_TRUE(Eventually([&] { return LinesWith("sound device is back") == 1; }));
  ASSERT_TRUE(Eventually([&] { return Played().size() > kRate * 3 / 2; }));
  const std::vector<float> played = Played();
  const auto loud = std::ranges::find_if(played, [](float sample) { return sample > 0.25f; });
  EXPECT_LT(loud - played.begin(), kRate);
  EXPECT_NEAR(*std::ranges::max_element(played), 0.5f, 0.03f);
  output->Stop(1);
  ASSERT_TRUE(SettlesAt(0));
  output->Play(3, MakeAudioClip("echo", std::vector(8000, 0.25f), 16000), true, 1);
  EXPECT_TRUE(SettlesAt(0.25f));
  EXPECT_EQ(LinesWith("sound device has gone away"), 1);
  EXPECT_EQ(LinesWith("sound device is back"), 1);
}

TEST_F(SoundTest, AClipMadeAtRunTimePlaysOnceForItsWholeLength) {
  const auto output = MakeAudioOutput();
  output->Play(1, MakeAudioClip("echo", std::vector(8000, 0.5f), 16000), false, 1);
  const auto loud = [&] {
    return std::ranges::count_if(Played(), [](float sample) { return sample > 0.4f; });
  };
  ASSERT_TRUE(Eventually([&] { return loud() > 0; }));
  ASSERT_TRUE(SettlesAt(0));
  EXPECT_NEAR(loud(), kRate / 2, kRate / 100);
}

TEST_F(SoundTest, ADamagedSoundIsLoggedOnceAndOthersStillPlay) {
  const auto output = MakeAudioOutput();
  const AudioClipPtr damaged = Tone(1);
  WriteFile(damaged->file, "OggS and then nothing of use");
  output->Play(1, damaged, false, 1);
  output->Play(2, damaged, false, 1);
  output->Play(3, Tone(0.5f), true, 1);
  EXPECT_TRUE(SettlesAt(0.5f));
  EXPECT_EQ(LinesWith("tone cannot be played"), 1);
}

TEST_F(SoundTest, WithoutDevicesTheGameIsSilentAndHasNoMicrophone) {
  setenv("SDL_AUDIODRIVER", "none-such", 1);
  auto output = MakeAudioOutput();
  for (const VoiceId voice : {1, 2}) output->Play(voice, MakeAudioClip("beep", {0.5f}, kRate), false, 1);
  output.reset();
  EXPECT_EQ(LinesWith("no sound device"), 1);

  const auto microphone = MakeMicrophone();
  EXPECT_FALSE(microphone->IsPresent());
  EXPECT_FALSE(microphone->Start(kRate, 1));
  EXPECT_FALSE(microphone->IsRecording());
}

TEST_F(SoundTest, TheMicrophoneRecordsUpToItsLimitAndKeepsThatWhenStopped) {
  std::vector<float> spoken(kRate);
  for (size_t i = 0; i < spoken.size(); ++i) spoken[i] = std::sin(float(i) / 20);
  WriteFile(folder / "in.raw", {reinterpret_cast<const char*>(spoken.data()), spoken.size() * sizeof(float)});

  const auto microphone = MakeMicrophone();
  ASSERT_TRUE(microphone->IsPresent());
  for (const float seconds : {0.5f, 0.25f}) {
    const size_t count = size_t(kRate * seconds);
    ASSERT_TRUE(microphone->Start(kRate, seconds));
    ASSERT_TRUE(Eventually([&] { return microphone->Position() >= count; }));
    microphone->Stop();
    EXPECT_FALSE(microphone->IsRecording());
    EXPECT_TRUE(microphone->Samples() == std::vector(spoken.begin(), spoken.begin() + count));
  }
}

}  // namespace
}  // namespace pelora

#ifdef __SANITIZE_ADDRESS__
// Where a sound server runs, SDL loads its client library, which keeps some memory to the end. The leak
// checker takes that as the library's own; what the game itself loses still fails the program.
TEST(LeakCheck, WhatTheSoundServersClientKeepsIsItsOwnAndWhatTheGameLosesIsAFault) {
  const auto lose = [](void* (*allocate)(size_t)) {
    void* volatile kept = allocate(88);
    kept = nullptr;
    std::exit(kept ? 1 : 0);
  };
  void* client = dlopen("libpulse.so.0", RTLD_NOW);
  ASSERT_NE(client, nullptr) << dlerror();
  const auto clientAllocate = reinterpret_cast<void* (*)(size_t)>(dlsym(client, "pa_xmalloc"));
  ASSERT_NE(clientAllocate, nullptr);
  EXPECT_EXIT(lose(clientAllocate), testing::ExitedWithCode(0), "");
  const auto failed = [](int status) { return WIFEXITED(status) && WEXITSTATUS(status) != 0; };
  EXPECT_EXIT(lose([](size_t bytes) -> void* { return new char[bytes]; }), failed, "detected memory leaks");
}
#endif
