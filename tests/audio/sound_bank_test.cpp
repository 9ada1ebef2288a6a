// The sound bank on the loopback device: what each member plays at, the
// click and countdown conventions, the music-volume rule, missing files and
// the shut-down order.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "audio/positional_sound.h"
#include "audio/sound_bank.h"
#include "audio/sound_bank_files.h"
#include "audio_test_support.h"

using namespace audio_test;
using platform::SoundEffectInstance;
using platform::SoundState;

namespace {

constexpr double Silence = 1e-4;
const VolumeSettings Volumes{0.8f, 0.25f, 0.5f};  // effects × global 0.2, music × global 0.4

// A bank loaded from a folder of its own, made the working directory because
// the bank's file names are relative to the game directory.
class Bank : public testing::Test {
 protected:
  void SetUp() override {
    previous = std::filesystem::current_path();
    std::filesystem::current_path(Folder(true));
    bank.CreateEngine(platform::AudioEngine_Loopback);
    bank.LoadSounds(Volumes);
    // The same 100 ms tone and 100 ms silence in every file.
    bank.explosionSound->Play();
    fullVolume = Render(*bank.audioEngine, 50).Total();
    Render(*bank.audioEngine, 200);
  }
  void TearDown() override { std::filesystem::current_path(previous); }

  static std::string Folder(bool withFiles) {
    const std::string root = ScratchDir() + (withFiles ? "/bank" : "/empty-bank");
    std::filesystem::create_directories(root);
    if (withFiles)
      for (const char* name : SoundBankFileNames()) WriteFile(root + "/" + name, ToneFile(1, 16, 44100, 100, 100));
    return root;
  }
  double Heard(int milliseconds = 50) { return Render(*bank.audioEngine, milliseconds).Total() / fullVolume; }

  std::filesystem::path previous;
  SoundBank bank;
  double fullVolume = 0.0;
};

TEST_F(Bank, EachSoundStartsAtItsVolume) {
  ASSERT_GT(fullVolume, 0.05);
  struct Case {
    const char* what;
    SoundEffectInstance* instance;
    double volume;
  };
  const Case cases[] = {
      {"countdown", bank.countdownBeep.get(), 0.4}, {"rain", bank.rainAmbience.get(), RainVolume},
      {"menu music", bank.menuMusic.get(), 0.4},    {"battle music", bank.battleMusic.get(), 0.4},
      {"shop music", bank.shopMusic.get(), 0.4},    {"boss music", bank.bossMusic.get(), 0.4},
      {"click before any click", bank.clickInstance.get(), 0.4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.instance->Play();
    EXPECT_NEAR(Heard(), c.volume, 0.01);
    c.instance->Stop();
  }
}

TEST_F(Bank, ClickAndBeepRestartFromTheBeginningAtTheirVolume) {
  bank.PlayClick(Volumes);
  EXPECT_NEAR(Heard(), 0.2, 0.01);
  Render(*bank.audioEngine, 70);  // into the file's silent half
  bank.PlayClick(Volumes);
  EXPECT_NEAR(Heard(), 0.2, 0.01);

  bank.PlayCountdownBeep(VolumeSettings{1.0f, 1.0f, 0.5f});
  Render(*bank.audioEngine, 120);
  bank.PlayCountdownBeep(VolumeSettings{1.0f, 1.0f, 0.5f});
  EXPECT_NEAR(Heard(), 0.5, 0.01);  // restarted; the click has ended by now
}

TEST_F(Bank, MusicVolumeChangeStopsEveryTrackUntilStartedAgain) {
  bank.battleMusic->Play(true);
  bank.menuMusic->Play(true);
  bank.rainAmbience->Play(true);
  bank.ApplyMusicVolume(VolumeSettings{1.0f, 1.0f, 0.3f});
  for (SoundEffectInstance* music : {bank.battleMusic.get(), bank.menuMusic.get(), bank.shopMusic.get(), bank.bossMusic.get()})
    EXPECT_EQ(music->GetState(), SoundState::Stopped);
  EXPECT_NEAR(Heard(), RainVolume, 0.01);  // the rain goes on
  bank.rainAmbience->Stop();
  bank.battleMusic->Play(true);
  EXPECT_NEAR(Heard(), 0.3, 0.01);
}

TEST_F(Bank, ExplosionIgnoresTheVolumeOptions) {
  bank.ApplyMusicVolume(VolumeSettings{0.0f, 0.0f, 0.0f});
  bank.PlayExplosion();
  bank.PlayExplosion();
  EXPECT_NEAR(Heard(), 2.0, 0.02);  // two overlapping plays at full volume
}

TEST_F(Bank, MissingFilesAreReportedAndTheBankStaysUsable) {
  std::filesystem::current_path(Folder(false));
  SoundBank empty;
  empty.CreateEngine(platform::AudioEngine_Loopback);
  testing::internal::CaptureStderr();
  empty.LoadSounds(Volumes);
  const std::string messages = testing::internal::GetCapturedStderr();
  for (const char* name : SoundBankFileNames()) EXPECT_THAT(messages, testing::HasSubstr(name));
  empty.PlayClick(Volumes);
  empty.PlayCountdownBeep(Volumes);
  empty.PlayExplosion();
  empty.menuMusic->Play(true);
  empty.ApplyMusicVolume(Volumes);
  empty.Upkeep();
  EXPECT_FALSE(empty.retryAudio);
  EXPECT_LT(Render(*empty.audioEngine, 50).Total(), Silence);
}

TEST_F(Bank, ShutdownDeletesTheEngineFirstAndLeavesOtherSoundsSilent) {
  PositionalSound line(SoundBankFileNames()[0], bank.audioEngine.get());
  bank.menuMusic->Play(true);
  bank.Shutdown();
  EXPECT_EQ(bank.audioEngine, nullptr);
  EXPECT_EQ(bank.menuMusic, nullptr);
  line.PlayAt({1, 0, 0}, 1.0f, nullptr);
  EXPECT_TRUE(line.HasFinished());
  bank.Upkeep();  // nothing left to look after
  bank.Shutdown();
}

}  // namespace
