// The echo through the real microphone and sound output. SDL's disk driver stands in for the hardware: it
// hears one file and writes what is played to another.
#include <complex>
#include <numbers>
#include <thread>

#include "frame/audio_manager.h"
#include "house_test.h"
#include "platform/platform.h"

namespace pelora {
namespace {

class EchoDevicesTest : public HouseTest {
 protected:
  static constexpr int kRate = 44100, kHundredth = kRate / 100;
  /// Of a whistle of one second, higher than anything else in the room. In radians a sample.
  static constexpr double kPitch = 2 * std::numbers::pi * 6000 / kRate;

  EchoDevicesTest() {
    std::ofstream whistle(spoken, std::ios::binary);
    for (int i = 0; i < kRate; ++i) {
      const float sample = 0.5f * float(std::sin(kPitch * i));
      whistle.write(reinterpret_cast<const char*>(&sample), sizeof sample);
    }
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILEIN", spoken.c_str(), 1);
    setenv("SDL_DISKAUDIOFILE", played.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "4", 1);
    options.grantPermissions = true;
    options.adjustPlatform = [](Platform& platform) {
      platform.microphone = MakeMicrophone();
      platform.audio = MakeAudioOutput();
    };
  }

  /// The devices keep their own time, while the game stands still. The limit only ends a broken test.
  static void Await(const std::function<bool()>& condition) {
    for (int tries = 0; !condition(); std::this_thread::sleep_for(std::chrono::milliseconds(10))) {
      ASSERT_LT(++tries, 3000);
    }
  }

  /// Holds the button for that long by the game's clock, and gives the devices time for the whole whistle.
  void Whistle(float seconds) {
    game->Down(game->See("RecordButton")->rect.Center());
    Await([] { return GetPlatform().microphone->Position() >= kRate; });
    game->Step(seconds);
    game->Up();
    const auto until = std::filesystem::file_size(played) + 300 * sizeof(Block);
    Await([&] { return std::filesystem::file_size(played) >= until; });
  }

  /// The driver takes a file that cannot be written for a speaker that has gone away.
  void UnplugSpeaker() const { std::filesystem::create_symlink("/dev/full", played); }
  void PlugSpeakerIn() const { std::filesystem::remove(played); }

  /// Of the last second that has come out of the left speaker.
  int Loudest() const {
    std::ifstream file(played, std::ios::binary);
    file.seekg(0, std::ios::end);
    file.seekg(std::max<std::streamoff>(file.tellg() - std::streamoff(100 * sizeof(Block)), 0));
    int loudest = 0;
    for (Block block; file.read(reinterpret_cast<char*>(block), sizeof block);) {
      for (const auto& [left, right] : block) loudest = std::max(loudest, std::abs(int(left)));
    }
    return loudest;
  }

  /// The hundredths of a second in which the whistle has come out of the left speaker.
  int WhistlePlayed() const {
    std::ifstream file(played, std::ios::binary);
    int count = 0;
    for (Block block; file.read(reinterpret_cast<char*>(block), sizeof block);) {
      std::complex<double> sum;
      for (int i = 0; i < kHundredth; ++i) sum += std::polar(1.0, kPitch * i) * (block[i][0] / 32768.0);
      // It comes back at her voice's level, a quarter of full scale at most.
      count += 2 * std::abs(sum) / kHundredth > 0.04;
    }
    return count;
  }

 private:
  using Block = int16_t[kHundredth][2];

  std::filesystem::path spoken = options.dataDir / "spoken.raw", played = options.dataDir / "played.raw";
};

TEST_F(EchoDevicesTest, WhatTheMicrophoneHearsComesOutOfTheSpeakerUnlessThePressWasShort) {
  Enter("Entrance");
  Whistle(0.5f);
  EXPECT_EQ(WhistlePlayed(), 0);
  Whistle(1);
  EXPECT_NEAR(WhistlePlayed(), 100, 2);
  EXPECT_FALSE(GetPlatform().microphone->IsRecording());
}

TEST_F(EchoDevicesTest, OnceTheSpeakerIsBackTheMusicThatBeganMeanwhileAndTheEchoAreHeard) {
  UnplugSpeaker();
  Enter("Entrance");
  Await([&] { return Logged("sound device has gone away"); });
  AudioManager::PlayMusic(MusicID::ENTRANCE);
  game->Step(1);
  PlugSpeakerIn();
  Await([&] { return Logged("sound device is back") && Loudest() > 1000; });
  Whistle(1);
  EXPECT_NEAR(WhistlePlayed(), 100, 2);
}

}  // namespace
}  // namespace pelora
