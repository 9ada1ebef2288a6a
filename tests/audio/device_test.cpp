// The engine on a real output device (OpenAL's wave-file device): running
// without any device, losing the device while playing, and getting it back.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "audio/sound_bank.h"
#include "audio/sound_bank_files.h"
#include "audio_test_support.h"

using namespace audio_test;
using platform::SoundState;

namespace {

// The wave device mixes in real time on its own thread: wait for what it does.
bool WaitFor(const std::function<bool()>& done) {
  for (int tries = 0; tries < 300; ++tries) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

TEST(NoDevice, EverythingSucceedsSilently) {
  PointWaveDeviceAt(ScratchDir() + "/no-such-folder/out.wav");
  testing::internal::CaptureStderr();
  platform::AudioEngine engine;
  EXPECT_NE(testing::internal::GetCapturedStderr().find("without sound"), std::string::npos);
  EXPECT_FALSE(engine.IsAudioDevicePresent());

  platform::SoundEffect effect(&engine, WriteFile("silent/tone.wav", ToneFile(1, 16, 44100, 100)));
  EXPECT_TRUE(effect.IsLoaded());
  effect.Play();
  auto music = effect.CreateInstance();
  auto placed = effect.CreateInstance(platform::SoundEffectInstance_Use3D);
  music->SetVolume(0.3f);
  music->Play(true);
  placed->Apply3D(platform::AudioListener{}, platform::AudioEmitter{});
  placed->Play();
  EXPECT_EQ(music->GetState(), SoundState::Playing);  // looped music waits for a device
  EXPECT_EQ(placed->GetState(), SoundState::Stopped);
  music->Pause();
  EXPECT_EQ(music->GetState(), SoundState::Paused);
  music->Resume();
  music->Stop(false);
  EXPECT_EQ(music->GetState(), SoundState::Stopped);

  // Silence is not an error: the game's upkeep never asks for a reset.
  EXPECT_FALSE(engine.Update());
  EXPECT_FALSE(engine.IsCriticalError());
  EXPECT_FALSE(engine.Reset());
  float frames[8] = {1, 1, 1, 1, 1, 1, 1, 1};
  engine.RenderSamples(frames, 4);
  EXPECT_EQ(frames[7], 0.0f);
}

class DeviceLoss : public testing::Test {
 protected:
  void SetUp() override {
    // The bank opens its files relative to the working directory.
    previous = std::filesystem::current_path();
    const std::string root = ScratchDir() + "/device-loss";
    for (const char* name : SoundBankFileNames()) WriteFile(root + "/" + name, ToneFile(1, 16, 44100, 200));
    std::filesystem::current_path(root);
  }
  void TearDown() override { std::filesystem::current_path(previous); }

  std::filesystem::path previous;
};

TEST_F(DeviceLoss, UpkeepRetriesAndResetBringsTheMusicBack) {
  PointWaveDeviceAt("/dev/full");  // opens, then fails on its first write
  SoundBank bank;
  bank.CreateEngine();
  bank.LoadSounds(VolumeSettings{1.0f, 1.0f, 1.0f});
  bank.battleMusic->Play(true);

  ASSERT_TRUE(WaitFor([&] {
    bank.Upkeep();
    return bank.retryAudio;
  }));
  EXPECT_TRUE(bank.audioEngine->IsCriticalError());
  EXPECT_EQ(bank.battleMusic->GetState(), SoundState::Playing);  // to the game it still plays

  const std::string output = ScratchDir() + "/after-reset.wav";
  PointWaveDeviceAt(output);  // the device is back
  bank.Upkeep();              // the frame after the error: reset
  EXPECT_FALSE(bank.retryAudio);
  EXPECT_FALSE(bank.audioEngine->IsCriticalError());
  EXPECT_TRUE(bank.audioEngine->IsAudioDevicePresent());
  EXPECT_TRUE(WaitFor([&] { return FileLoudness(output).Total() > 0.01; }));
  bank.Upkeep();
  EXPECT_FALSE(bank.retryAudio);
  EXPECT_EQ(bank.battleMusic->GetState(), SoundState::Playing);
}

}  // namespace
