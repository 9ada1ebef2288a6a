// The audio output: one OpenAL Soft device and context that every sound
// effect and instance plays through.
//
// Main thread only (OpenAL mixes on its own thread). Without a usable
// device the engine is silent: every operation of the engine, its effects
// and their instances still succeeds and is simply not heard, so the game
// runs unchanged. Update returns false while there is no working output;
// IsCriticalError is true only when a device that was working is lost
// (unplugged, sound server gone). Reset closes whatever is left, opens the
// default device again and rebuilds every effect's buffer and instance's
// source; looped instances carry on playing, paused ones stay paused.
//
// Effects register with the engine that loaded them and instances with
// their effect. The engine may be destroyed before them: it detaches them
// and they stay silent. The loopback flag renders into memory instead of a
// device (used by tests): 44100 Hz stereo float frames pulled with
// RenderSamples, nothing played out loud.
//
// SharedEffect keeps one loaded effect per file for sounds that are made
// and dropped often (hits, shots, voice lines): each new sound plays its own
// instance of it instead of reading and loading the file again.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class SoundEffect;

enum AudioEngineFlags : unsigned {
  AudioEngine_Default = 0,
  AudioEngine_Loopback = 1,
};

class AudioEngine {
 public:
  static constexpr int LoopbackSampleRate = 44100;

  explicit AudioEngine(AudioEngineFlags flags = AudioEngine_Default);
  ~AudioEngine();
  AudioEngine(const AudioEngine&) = delete;
  AudioEngine& operator=(const AudioEngine&) = delete;

  // Once per frame: frees finished fire-and-forget sounds and checks the
  // device. False when there is no working output.
  bool Update();
  bool IsCriticalError() const { return criticalError; }
  // Reopens the output; true when sound works again.
  bool Reset();
  bool IsAudioDevicePresent() const;

  // The engine's one effect for fileName, loaded at the first ask and kept
  // until the engine goes; holders may keep it longer (it then falls silent).
  std::shared_ptr<SoundEffect> SharedEffect(const std::string& fileName);

  // Loopback engines only: mixes frameCount interleaved left/right frames
  // into frames. A silent engine writes zeros.
  void RenderSamples(float* frames, int frameCount);

 private:
  friend class SoundEffect;
  friend class SoundEffectInstance;
  struct Output;

  bool OpenOutput();
  void CloseOutput();
  bool MakeCurrent();
  void PlayOneShot(unsigned buffer);
  void StopOneShots(unsigned buffer);
  void ReapOneShots();
  void ReportSourceShortage();
  void Register(SoundEffect* effect);
  void Unregister(SoundEffect* effect);

  AudioEngineFlags flags;
  std::unique_ptr<Output> output;
  std::vector<SoundEffect*> effects;
  std::map<std::string, std::shared_ptr<SoundEffect>, std::less<>> sharedEffects;
  std::vector<unsigned> oneShots;  // OpenAL sources of fire-and-forget plays
  bool criticalError = false;
  bool lossReported = false;
  bool shortageReported = false;
};

}  // namespace platform
