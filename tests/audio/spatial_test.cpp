// 3D placement on the loopback device: the game's left-handed positions
// come out on the correct side, attenuate with distance, and the world's
// positional sounds behave as the arena expects, sharing one loaded effect
// per file.
#include <gtest/gtest.h>

#include <memory>

#include "audio/positional_sound.h"
#include "audio_test_support.h"

using namespace audio_test;
using platform::AudioEmitter;
using platform::AudioListener;

namespace {

// Each test gets its own loopback engine, whose mix moves on only when Render asks for it, so the
// rendered milliseconds are the clock. The member order matters: the effects take the engine's
// address and mono reads monoPath, so both must be constructed first, and the effects are
// destroyed before the engine.
class Spatial : public testing::Test {
 protected:
  platform::AudioEngine engine{platform::AudioEngine_Loopback};
  std::string monoPath = WriteFile("spatial/mono.wav", ToneFile(1, 16, 44100, 200));
  platform::SoundEffect mono{&engine, monoPath};
  platform::SoundEffect stereo{&engine, WriteFile("spatial/stereo.wav", ToneFile(2, 16, 44100, 200))};

  // Returns the loudness of the first 50 ms with the sound already placed, because Apply3D runs
  // before Play. The tone lasts 200 ms, so a caller that measures again first renders 200 ms more
  // to get past the remaining 150.
  Loudness HearAt(platform::SoundEffect& effect, const AudioListener& listener, const AudioEmitter& emitter) {
    auto instance = effect.CreateInstance(platform::SoundEffectInstance_Use3D);
    instance->Apply3D(listener, emitter);
    instance->Play();
    return Render(engine, 50);
  }
};

AudioEmitter EmitterAt(glm::vec3 position) {
  AudioEmitter emitter;
  emitter.position = position;
  return emitter;
}

AudioListener Facing(glm::vec3 front, glm::vec3 position = glm::vec3(0.0f)) {
  AudioListener listener;
  listener.orientFront = front;
  listener.position = position;
  return listener;
}

TEST_F(Spatial, SoundComesFromTheSideItIsOn) {
  struct Case {
    const char* what;
    AudioListener listener;
    glm::vec3 emitter;
    bool louderOnRight;
  };
  // With up along +y, a left-handed listener's right is up × front: facing +z gives +x, facing -z
  // gives -x, and facing +x gives -z. In the last case the listener faces +z at x = 10, so the
  // emitter at x = 5 lies at -5 relative to it, on the left.
  const Case cases[] = {
      {"right of a listener facing +z", Facing({0, 0, 1}), {5, 0, 0}, true},
      {"left of a listener facing +z", Facing({0, 0, 1}), {-5, 0, 0}, false},
      {"+x of a listener facing -z", Facing({0, 0, -1}), {5, 0, 0}, false},
      {"+z of a listener facing +x", Facing({1, 0, 0}), {0, 0, 5}, false},
      {"listener moved past the emitter", Facing({0, 0, 1}, {10, 0, 0}), {5, 0, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // OpenAL by default does not position buffers with more than one channel, so the stereo effect
    // checks that the engine places such files too.
    for (platform::SoundEffect* effect : {&mono, &stereo}) {
      const Loudness heard = HearAt(*effect, c.listener, EmitterAt(c.emitter));
      const double near = c.louderOnRight ? heard.right : heard.left;
      const double far = c.louderOnRight ? heard.left : heard.right;
      // The strict comparison also fails when nothing is heard, since 0 is not greater than 0.
      EXPECT_GT(near, 2.0 * far);
      Render(engine, 200);
    }
  }
}

TEST_F(Spatial, LoudnessFallsWithDistanceBeyondTheCurveScaler) {
  const AudioListener listener = Facing({0, 0, 1});
  const double atOne = HearAt(mono, listener, EmitterAt({0, 0, 1})).Total();
  Render(engine, 200);
  const double atFour = HearAt(mono, listener, EmitterAt({0, 0, 4})).Total();
  Render(engine, 200);
  // Both emitters stay straight ahead, so only distance changes the total. Gain follows scaler /
  // distance: 1/4 at distance 4, and 4/4 = 1 once the scaler is 4. The tolerance is a share of
  // atOne, so the quarter may lie between 0.20 and 0.30 of it.
  AudioEmitter scaled = EmitterAt({0, 0, 4});
  scaled.curveDistanceScaler = 4.0f;
  const double atFourScaled = HearAt(mono, listener, scaled).Total();
  EXPECT_NEAR(atFour, atOne / 4.0, 0.05 * atOne);
  EXPECT_NEAR(atFourScaled, atOne, 0.05 * atOne);
}

TEST_F(Spatial, ThreeDPlacementIsIgnoredOnAPlainInstance) {
  auto instance = mono.CreateInstance();
  // The emitter is far to the right, where a 3D instance would be clearly louder on that side;
  // equal channels show that the call had no effect.
  instance->Apply3D(Facing({0, 0, 1}), EmitterAt({5, 0, 0}));
  instance->Play();
  const Loudness heard = Render(engine, 50);
  EXPECT_NEAR(heard.left, heard.right, 0.01 * heard.Total());
}

TEST_F(Spatial, PositionalSoundSurroundsTheListenerInsideItsInnerRadius) {
  // The world emitter's inner radius is far larger than the arena, so a
  // positional sound is never panned, only attenuated by distance.
  PositionalSound sound(monoPath, &engine);
  const AudioListener listener = Facing({0, 0, 1});
  sound.PlayAt({0, 0, 1}, 1.0f, &listener);
  const double atOne = Render(engine, 50).Total();
  Render(engine, 200);
  // 250 ms have been rendered of a 200 ms file, so the same object is free to play again from a
  // new place.
  ASSERT_TRUE(sound.HasFinished());
  sound.PlayAt({5, 0, 0}, 0.5f, &listener);
  const Loudness heard = Render(engine, 50);
  EXPECT_NEAR(heard.left, heard.right, 0.1 * heard.Total());
  // Volume 0.5 at distance 5 gives 0.5 / 5 = 0.1 of the loudness at distance 1 and full volume.
  EXPECT_NEAR(heard.Total(), atOne * 0.5 / 5.0, 0.1 * heard.Total());
  EXPECT_FALSE(sound.HasFinished());
}

TEST_F(Spatial, PositionalSoundWithoutListenerIsAPlainSound) {
  PositionalSound sound(monoPath, &engine);
  // With no listener the position must not count: 40 along x and z is about 56.6 away, which would
  // reduce 0.7 to roughly 0.012.
  sound.PlayAt({40, 0, 40}, 0.7f);
  const Loudness heard = Render(engine, 50);
  auto plain = mono.CreateInstance();
  plain->SetVolume(0.7f);
  Render(engine, 200);
  plain->Play();
  const Loudness reference = Render(engine, 50);
  EXPECT_NEAR(heard.Total(), reference.Total(), 0.02 * reference.Total());
}

TEST_F(Spatial, PositionalSoundsOfOneFileShareItsEffectAndStillPlayOnTheirOwn) {
  auto first = std::make_unique<PositionalSound>(monoPath, &engine);
  PositionalSound second(monoPath, &engine);
  PositionalSound other(WriteFile("spatial/other.wav", ToneFile(1, 16, 44100, 200)), &engine);
  EXPECT_EQ(first->effect, second.effect) << "one load per file";
  EXPECT_NE(first->effect, other.effect);

  first->PlayAt({0, 0, 0}, 1.0f);
  const double one = Render(engine, 50).Total();
  Render(engine, 200);
  first->PlayAt({0, 0, 0}, 1.0f);
  // Both start between two renders, so their samples line up and the amplitudes add up to exactly
  // twice one sound.
  second.PlayAt({0, 0, 0}, 1.0f);
  EXPECT_NEAR(Render(engine, 50).Total(), 2.0 * one, 0.1 * one) << "both play at once";
  Render(engine, 200);

  second.PlayAt({0, 0, 0}, 1.0f);
  first.reset();  // a finished hit deleted while another of its file plays
  // The first sound had finished, but its effect is still in use by the second. Were the effect
  // deleted along with the first, the second would fall silent here.
  EXPECT_FALSE(second.HasFinished());
  EXPECT_NEAR(Render(engine, 50).Total(), one, 0.1 * one);
}

// Uses no fixture because the engine has to go before the sound; the pointers allow that order,
// while leaving the scope would destroy the sound first. Nothing is rendered, so the tone is still
// playing when the engine is deleted.
TEST(SharedSoundEffect, ASoundOutlivingItsEngineFallsSilentAndIsDeletedSafely) {
  const std::string path = WriteFile("spatial/outlived.wav", ToneFile(1, 16, 44100, 200));
  auto engine = std::make_unique<platform::AudioEngine>(platform::AudioEngine_Loopback);
  auto sound = std::make_unique<PositionalSound>(path, engine.get());
  sound->PlayAt({0, 0, 0}, 1.0f);
  engine.reset();
  sound->PlayAt({0, 0, 0}, 1.0f);
  EXPECT_TRUE(sound->HasFinished()) << "a detached sound plays nothing";
  sound.reset();
}

}  // namespace
