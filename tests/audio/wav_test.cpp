// WAV parsing: the files the game plays load, hostile or broken ones are
// refused with a reason, and an effect from a refused file is silent.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "audio_test_support.h"
#include "platform/audio_sound_effect.h"
#include "platform/audio_wav.h"

using namespace audio_test;
using platform::WaveData;
using testing::HasSubstr;

namespace {

// The size is in bytes, not frames: 200 bytes make 100 frames of 16-bit mono. The parser tests
// depend on this length and never on the sample values.
std::vector<uint8_t> Samples(size_t bytes) { return std::vector<uint8_t>(bytes, 0x80); }

TEST(WavParse, AcceptsTheFormatsTheGamePlays) {
  struct Case {
    int channels, bits, rate;
  };
  for (const Case c : {Case{1, 16, 44100}, Case{2, 16, 44100}, Case{1, 8, 22050}, Case{2, 8, 11025}}) {
    SCOPED_TRACE(testing::Message() << c.channels << " channels, " << c.bits << " bits");
    WaveData wave;
    std::string error;
    // ParseWave needs no namespace prefix, because its WaveData argument makes the compiler look
    // in platform as well.
    ASSERT_TRUE(ParseWave(ToneFile(c.channels, c.bits, c.rate, 100), wave, error)) << error;
    EXPECT_EQ(wave.channels, c.channels);
    EXPECT_EQ(wave.bitsPerSample, c.bits);
    EXPECT_EQ(wave.sampleRate, c.rate);
    // 100 ms is a tenth of the rate, rounded down: 4410 frames at 44100 Hz, 1102 at 11025 Hz. A
    // stereo pair counts as one frame, so the channel count does not change the result.
    EXPECT_EQ(wave.FrameCount(), c.rate / 10);
  }
}

TEST(WavParse, SkipsUnknownAndOddSizedChunksAndAnyOrder) {
  // A LIST chunk of odd size (padded) before fmt, data before fmt, and many
  // empty chunks: all legal, the walk must still find both chunks.
  std::vector<Chunk> chunks = {{"LIST", {'a', 'b', 'c'}}, {"data", Samples(200)}};
  for (int i = 0; i < 1000; ++i) chunks.push_back({"junk", {}});
  // Since fmt comes last, the 200 data bytes can be turned into frames only after the whole walk:
  // 200 / 2 bytes per frame = 100. Each empty chunk must still move the walk on by its 8-byte
  // header.
  chunks.push_back({"fmt ", FormatBody(1, 1, 8000, 16)});
  WaveData wave;
  std::string error;
  ASSERT_TRUE(ParseWave(WaveFile(chunks), wave, error)) << error;
  EXPECT_EQ(wave.FrameCount(), 100);
}

TEST(WavParse, RefusesBrokenAndHostileFiles) {
  const std::vector<uint8_t> pcm = FormatBody(1, 1, 44100, 16);
  std::vector<uint8_t> headerOnly = WaveFile({{"fmt ", pcm}});  // the 36-byte file
  std::vector<uint8_t> truncated = WaveFile({{"fmt ", pcm}, {"data", Samples(400)}});
  // The header goes on claiming 400 bytes while 300 remain.
  truncated.resize(truncated.size() - 100);
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    const char* reason;
  };
  // Apart from the empty and non-RIFF inputs, each file is otherwise plausible, so the expected
  // reason is the one that applies: the 24-bit and six-channel data, for instance, are whole
  // frames (6 / 3 and 12 / 12). The forged LIST body starts at byte 44, and 44 + 0xFFFFFFF0 wraps
  // to 28 in 32 bits, back inside the file, so the bounds check must not wrap. The wrong block
  // align is 1 where 2 channels of 16 bits need 4.
  const std::vector<Case> cases = {
      {"empty file", {}, "not a RIFF WAVE"},
      {"not RIFF", std::vector<uint8_t>(64, 'x'), "not a RIFF WAVE"},
      {"36-byte header without data", headerOnly, "no data chunk"},
      {"no fmt", WaveFile({{"data", Samples(100)}}), "no fmt chunk"},
      {"truncated data", truncated, "claims 400 bytes"},
      {"forged huge chunk", WaveFile({{"fmt ", pcm}, {"LIST", {}, 0xFFFFFFF0}, {"data", Samples(8)}}), "claims"},
      {"forged data size", WaveFile({{"fmt ", pcm}, {"data", Samples(8), 0x7FFFFFFF}}), "claims"},
      {"duplicate fmt", WaveFile({{"fmt ", pcm}, {"fmt ", FormatBody(1, 2, 8000, 8)}, {"data", Samples(8)}}),
       "more than one fmt"},
      {"duplicate data", WaveFile({{"fmt ", pcm}, {"data", Samples(8)}, {"data", Samples(8)}}), "more than one data"},
      {"short fmt", WaveFile({{"fmt ", {1, 0, 1, 0}}, {"data", Samples(8)}}), "fmt chunk is 4 bytes"},
      {"float samples", WaveFile({{"fmt ", FormatBody(3, 1, 44100, 32)}, {"data", Samples(8)}}), "not plain PCM"},
      {"24-bit", WaveFile({{"fmt ", FormatBody(1, 1, 44100, 24)}, {"data", Samples(6)}}), "24-bit"},
      {"six channels", WaveFile({{"fmt ", FormatBody(1, 6, 44100, 16)}, {"data", Samples(12)}}), "6 channels"},
      {"no channels", WaveFile({{"fmt ", FormatBody(1, 0, 44100, 16)}, {"data", Samples(8)}}), "0 channels"},
      {"zero rate", WaveFile({{"fmt ", FormatBody(1, 1, 0, 16)}, {"data", Samples(8)}}), "sample rate"},
      {"wrong block align", WaveFile({{"fmt ", FormatBody(1, 2, 44100, 16, 1)}, {"data", Samples(8)}}),
       "block align"},
      {"partial frame", WaveFile({{"fmt ", pcm}, {"data", Samples(7)}}), "whole number of frames"},
      {"empty data", WaveFile({{"fmt ", pcm}, {"data", {}}}), "no samples"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WaveData wave;
    std::string error;
    EXPECT_FALSE(ParseWave(c.bytes, wave, error));
    // Checking the reason as well as the refusal keeps a case from passing because some other rule
    // rejected it first.
    EXPECT_THAT(error, HasSubstr(c.reason));
  }
}

TEST(WavParse, ChunkIdsInMessagesAreMadePrintable) {
  // The id is four characters, starting with the escape character, and would clear a terminal if
  // printed raw. The declared size of 0xFFFF with an empty body forces an error that quotes the
  // id; an unknown chunk that fits would just be skipped.
  std::vector<uint8_t> file = WaveFile({{"\x1b[2J", {}, 0xFFFF}});
  WaveData wave;
  std::string error;
  EXPECT_FALSE(ParseWave(file, wave, error));
  EXPECT_THAT(error, HasSubstr("'\\x1B[2J'"));
}

TEST(WavLoad, RefusedFileGivesASilentEffectAndAMessageNamingIt) {
  platform::AudioEngine engine(platform::AudioEngine_Loopback);
  std::vector<uint8_t> truncated = ToneFile(1, 16, 44100, 100);
  // The data chunk still claims 4410 × 2 = 8820 bytes, but only about half of them are left. The
  // loop below pairs this parse failure with a file that cannot be opened; both must give the same
  // message prefix.
  truncated.resize(truncated.size() / 2);
  for (const std::string& path : {WriteFile("broken/truncated.wav", truncated), ScratchDir() + "/missing.wav"}) {
    SCOPED_TRACE(path);
    // Capturing has to start before the constructor, which loads the file and reports the failure.
    testing::internal::CaptureStderr();
    platform::SoundEffect effect(&engine, path);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("cannot load \"" + path + "\""));
    EXPECT_FALSE(effect.IsLoaded());
    effect.Play();
    auto instance = effect.CreateInstance();
    instance->Play(true);
    // Compared with exactly zero rather than a small threshold: neither the one-shot nor the
    // looped instance may add anything to the mix.
    EXPECT_EQ(Render(engine, 50).Total(), 0.0);
  }
}

}  // namespace
