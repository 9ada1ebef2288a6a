// Playback on OpenAL's loopback device: what the game hears when it plays,
// stops, pauses, loops and sets the volume of effects and instances.
#include <gtest/gtest.h>

#include "audio_test_support.h"
#include "platform/audio_sound_effect.h"

using namespace audio_test;
using platform::AudioEngine;
using platform::SoundEffect;
using platform::SoundState;

namespace {

constexpr double Silence = 1e-4;

class Playback : public testing::Test {
 protected:
  AudioEngine engine{platform::AudioEngine_Loopback};
  // 100 ms of tone, then 100 ms of silence: shows where in the file we are.
  SoundEffect burst{&engine, WriteFile("playback/burst.wav", ToneFile(1, 16, 44100, 100, 100))};
  SoundEffect tone{&engine, WriteFile("playback/tone.wav", ToneFile(1, 16, 44100, 100))};
};

TEST_F(Playback, FireAndForgetIsHeardOnceAndOverlapsItself) {
  ASSERT_TRUE(engine.IsAudioDevicePresent());
  tone.Play();
  const double once = Render(engine, 50).Total();
  EXPECT_GT(once, 0.05);
  EXPECT_LT(Render(engine, 100).Total(), once);  // the 100 ms file has ended
  EXPECT_LT(Render(engine, 50).Total(), Silence);
  tone.Play();
  tone.Play();
  EXPECT_NEAR(Render(engine, 50).Total(), 2.0 * once, 0.05 * once);  // two in-phase copies
}

TEST_F(Playback, StopCutsAtOnceOrLetsTheLoopFinish) {
  auto instance = tone.CreateInstance();
  instance->Play();
  instance->Stop();
  EXPECT_EQ(instance->GetState(), SoundState::Stopped);
  EXPECT_LT(Render(engine, 50).Total(), Silence);

  instance->Play(true);
  Render(engine, 150);  // halfway through the second pass
  instance->Stop(false);
  EXPECT_EQ(instance->GetState(), SoundState::Playing);
  EXPECT_GT(Render(engine, 40).Total(), 0.05);  // the pass plays out
  Render(engine, 20);
  EXPECT_LT(Render(engine, 100).Total(), Silence);
  EXPECT_EQ(instance->GetState(), SoundState::Stopped);
}

TEST_F(Playback, LoopedInstanceKeepsSoundingPastItsLength) {
  auto looped = tone.CreateInstance();
  auto once = tone.CreateInstance();
  looped->Play(true);
  Render(engine, 350);
  EXPECT_GT(Render(engine, 100).Total(), 0.05);
  EXPECT_EQ(looped->GetState(), SoundState::Playing);
  looped->Stop();
  once->Play();
  Render(engine, 150);
  EXPECT_LT(Render(engine, 50).Total(), Silence);
  EXPECT_EQ(once->GetState(), SoundState::Stopped);
}

TEST_F(Playback, PauseHoldsThePlaceAndResumeContinues) {
  auto instance = burst.CreateInstance();
  instance->Resume();  // not paused: nothing happens
  EXPECT_LT(Render(engine, 20).Total(), Silence);
  instance->Play();
  Render(engine, 50);
  instance->Pause();
  EXPECT_EQ(instance->GetState(), SoundState::Paused);
  EXPECT_LT(Render(engine, 200).Total(), Silence);
  instance->Resume();
  EXPECT_EQ(instance->GetState(), SoundState::Playing);
  EXPECT_GT(Render(engine, 40).Total(), 0.05);  // the rest of the tone...
  Render(engine, 20);
  EXPECT_LT(Render(engine, 50).Total(), Silence);  // ...not the start again

  instance->Stop();
  instance->Play();
  Render(engine, 50);
  instance->Pause();
  instance->Play(true);  // Play on a paused instance resumes it
  EXPECT_EQ(instance->GetState(), SoundState::Playing);
  EXPECT_GT(Render(engine, 40).Total(), 0.05);
}

TEST_F(Playback, SecondPlayLeavesItPlayingStopThenPlayRestarts) {
  auto instance = burst.CreateInstance();
  instance->Play();
  Render(engine, 120);  // into the silent half
  instance->Play();
  EXPECT_LT(Render(engine, 50).Total(), Silence);
  instance->Stop();
  instance->Play();
  EXPECT_GT(Render(engine, 50).Total(), 0.05);
}

TEST_F(Playback, VolumeScalesTheAmplitude) {
  auto instance = tone.CreateInstance();
  instance->Play(true);
  const double full = Render(engine, 50).Total();
  for (const float volume : {0.5f, 0.25f, 0.0f, -1.0f}) {
    SCOPED_TRACE(volume);
    instance->SetVolume(volume);
    Render(engine, 20);  // OpenAL ramps gain changes over a few milliseconds
    EXPECT_NEAR(Render(engine, 50).Total(), full * std::max(volume, 0.0f), 0.02 * full);
  }
}

TEST_F(Playback, PlaysEightAndSixteenBitMonoAndStereoFiles) {
  struct Case {
    int channels, bits, rate;
    bool onlyLeft;
  };
  for (const Case c : {Case{1, 8, 22050, false}, Case{2, 16, 44100, true}, Case{2, 8, 11025, true}}) {
    SCOPED_TRACE(testing::Message() << c.channels << " channels, " << c.bits << " bits, " << c.rate << " Hz");
    SoundEffect effect(&engine, WriteFile("playback/format.wav", ToneFile(c.channels, c.bits, c.rate, 100, 0, c.onlyLeft)));
    ASSERT_TRUE(effect.IsLoaded());
    effect.Play();
    const Loudness heard = Render(engine, 50);
    EXPECT_GT(heard.Total(), 0.05);
    if (c.onlyLeft) {
      EXPECT_GT(heard.left, 10.0 * heard.right);  // channel order kept
    } else {
      EXPECT_NEAR(heard.left, heard.right, 0.01);
    }
    Render(engine, 100);
  }
}

TEST_F(Playback, ResetKeepsLoopsPlayingAndPausedSoundsInPlace) {
  auto music = tone.CreateInstance();
  auto paused = burst.CreateInstance();
  auto cut = burst.CreateInstance();
  music->SetVolume(0.5f);
  music->Play(true);
  const double musicBefore = Render(engine, 30).Total();
  paused->Play();
  Render(engine, 50);
  paused->Pause();
  cut->Play();
  ASSERT_TRUE(engine.Reset());
  EXPECT_EQ(cut->GetState(), SoundState::Stopped);
  EXPECT_EQ(paused->GetState(), SoundState::Paused);
  EXPECT_EQ(music->GetState(), SoundState::Playing);
  Render(engine, 10);  // the new device fades in
  EXPECT_NEAR(Render(engine, 30).Total(), musicBefore, 0.05 * musicBefore);  // same volume, the cut one gone
  music->Stop();
  paused->Resume();
  EXPECT_GT(Render(engine, 40).Total(), 0.05);  // what was left of the tone
  Render(engine, 20);
  EXPECT_LT(Render(engine, 50).Total(), Silence);
}

TEST_F(Playback, ABusyWaveGetsAVoiceForEverySound) {
  // Every enemy owns instances of its own; a late wave holds hundreds.
  std::vector<std::unique_ptr<platform::SoundEffectInstance>> voices;
  for (int i = 0; i < 600; ++i) {
    voices.push_back(tone.CreateInstance());
    voices.back()->SetVolume(0.0f);
    voices.back()->Play();
  }
  int playing = 0;
  for (auto& voice : voices) playing += voice->GetState() == SoundState::Playing;
  EXPECT_EQ(playing, 600);
}

TEST_F(Playback, InstancesAndEffectsMayOutliveOneAnother) {
  auto orphan = std::make_unique<SoundEffect>(&engine, WriteFile("playback/tone.wav", ToneFile(1, 16, 44100, 100)));
  auto instance = orphan->CreateInstance();
  instance->Play(true);
  orphan->Play();
  orphan.reset();  // its instance and its fire-and-forget play fall silent
  EXPECT_LT(Render(engine, 20).Total(), Silence);
  instance->SetVolume(0.5f);
  instance->Stop();
  instance->Play();
  EXPECT_EQ(instance->GetState(), SoundState::Stopped);  // a one-shot without output ends at once
}

}  // namespace
