// Voice lines: spoken by espeak-ng (run as a child process with an argument
// vector, no shell), then processed here: the robots through ring modulation,
// bit crushing and a metallic comb filter, the player through a helmet-radio
// band-pass. espeak-ng's output is the same bytes for the same text and voice.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>

#include "asset_sounds.h"

// The child inherits this process's environment; POSIX leaves the declaration of environ to the
// program.
extern char** environ;

namespace {

// Voice, pitch and speed are strings because they go straight into espeak-ng's argument list. The
// remaining fields drive Robotise, and ringHz also decides whether Robotise or HelmetRadio runs.
struct Speaker {
  const char* voice;  // espeak-ng voice and variant
  const char* pitch;  // 0..99
  const char* speed;  // words per minute
  float ringHz;       // 0 for a human voice
  int crushBits;
  int holdFrames;  // sample-and-hold length: lower effective rate
  float combMs;
};

// With ringHz 0 this speaker goes to HelmetRadio, so its crushBits of 0 never reaches the shift in
// Robotise, which needs at least 1.
constexpr Speaker kPlayer{"en-us+Andy", "42", "165", 0, 0, 1, 0};
constexpr Speaker kMeleeRobot{"en-us+m3", "30", "150", 55, 7, 2, 6};
constexpr Speaker kBombRobot{"en-us+m7", "70", "175", 90, 6, 2, 4};
constexpr Speaker kDrone{"en-us+m2", "60", "170", 130, 8, 1, 3};
constexpr Speaker kBoss{"en-us+m1", "10", "135", 38, 6, 3, 11};

// Has espeak-ng write a temporary WAV, reads it back and decodes it. The process id and tag in the
// name keep concurrent runs and different lines apart.
std::optional<Sound> Speak(const std::string& text, const Speaker& speaker, const std::string& tag) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("gearwrack-voice-" + std::to_string(getpid()) + "-" + tag + ".wav");
  const std::string out = file.string();
  // Each argument is passed whole, so spaces, quotes and exclamation marks in the text need no
  // escaping. The closing nullptr marks the end of the vector.
  const char* argv[] = {"espeak-ng", "-v", speaker.voice, "-p", speaker.pitch, "-s", speaker.speed,
                        "-w", out.c_str(), text.c_str(), nullptr};
  pid_t child = 0;
  int status = -1;
  // The tests run in order: waitpid needs the child that a successful spawn stored, and the exit
  // code is meaningful only if WIFEXITED holds. A child ended by a signal therefore counts as a
  // failure.
  if (posix_spawnp(&child, "espeak-ng", nullptr, nullptr, const_cast<char**>(argv), environ) != 0 ||
      waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "gearwrack-content: espeak-ng failed for \"%s\"\n", text.c_str());
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The error_code overload keeps a failed clean-up from throwing away a line that was already
  // read.
  std::error_code ignored;
  std::filesystem::remove(file, ignored);
  return DecodeWav(bytes);
}

// Works in place and in a fixed order: ring modulation, crushing with sample-and-hold, comb, then
// low-pass. holdFrames must be at least 1, as it is used as a divisor.
void Robotise(Sound& sound, const Speaker& s) {
  const float rate = static_cast<float>(sound.sampleRate);
  // Steps per unit of amplitude, one bit being left for the sign: 7 bits give 64, so 0.3 becomes
  // 19/64, about 0.297.
  const float levels = static_cast<float>(1 << (s.crushBits - 1));
  float held = 0;
  for (std::size_t i = 0; i < sound.samples.size(); ++i) {
    const float ring = std::sin(2 * std::numbers::pi_v<float> * s.ringHz * static_cast<float>(i) / rate);
    // The gain swings between -0.1 and 1.0, so part of the plain voice remains and the words can
    // still be made out.
    const float modulated = sound.samples[i] * (0.45f + 0.55f * ring);
    // With holdFrames 3, frames 0, 1 and 2 all carry the value computed at frame 0.
    if (i % static_cast<std::size_t>(s.holdFrames) == 0) held = std::round(modulated * levels) / levels;
    sound.samples[i] = held;
  }
  // 6 ms at 22050 Hz is 132.3, cut to 132 frames.
  const auto delay = static_cast<std::size_t>(s.combMs * rate / 1000);
  // Running forwards in place makes this a feedback comb: sample i - delay already holds its own
  // echo, so repeats fade as 0.55, 0.30, 0.17. Peaks may grow past 1 here; Line normalises
  // afterwards.
  for (std::size_t i = delay; i < sound.samples.size(); ++i) sound.samples[i] += 0.55f * sound.samples[i - delay];
  LowPass smooth;
  // Filtering last softens the hard steps left by the hold and the crushing.
  for (float& v : sound.samples) v = smooth.Run(v, 6000, sound.sampleRate);
}

void HelmetRadio(Sound& sound) {
  HighPass high;
  LowPass low;
  // The band is cut to roughly 250 to 4500 Hz before the gain of 2 goes into tanh, which bends
  // loud peaks over and stays within 1: 0.5 becomes about 0.76.
  for (float& v : sound.samples) v = std::tanh(2.0f * low.Run(high.Run(v, 250, sound.sampleRate), 4500, sound.sampleRate));
}

// Nothing is spoken until the returned recipe is called. The speaker is captured by reference, so
// it must outlive the recipe, as the constants above do; passing a temporary would leave it
// dangling.
SoundRecipe Line(const std::string& path, std::string text, const Speaker& speaker) {
  // The stem drops the folders, so file names should differ even between folders, or two lines
  // would share a temporary file.
  const std::string tag = std::filesystem::path(path).stem().string();
  return {path, [text = std::move(text), &speaker, tag] {
            std::optional<Sound> spoken = Speak(text, speaker, tag);
            // The effects treat samples as one continuous channel, so anything but mono is
            // refused. An empty Sound tells the caller that the line failed.
            if (!spoken || spoken->channels != 1 || spoken->samples.empty()) return Sound{};
            if (speaker.ringHz > 0) Robotise(*spoken, speaker); else HelmetRadio(*spoken);
            FadeEdges(*spoken, 0.005f);
            // Levels are set last because the effects and the fade change the peak.
            Normalize(*spoken, 0.9f);
            return *std::move(spoken);
          }};
}

}  // namespace

std::vector<SoundRecipe> VoiceSoundRecipes() {
  const std::string player = "Assets/Audio/PlayerEffects/VoiceLines/";
  const std::string robots = "Assets/Audio/EnemyEffects/VoiceLines/";
  return {
      Line(player + "AllThisScrap.wav", "All this scrap!", kPlayer),
      Line(player + "GotYou.wav", "Got you!", kPlayer),
      Line(player + "IsThatAllYouveGot.wav", "Is that all you've got?", kPlayer),
      Line(player + "NotTheseGuysAgain.wav", "Not these guys again.", kPlayer),
      // The four hit lines are pain sounds, not words.
      Line(player + "PlayerHitGrunt.wav", "Ugh!", kPlayer),
      Line(player + "PlayerHitMain.wav", "Argh!", kPlayer),
      Line(player + "PlayerHitSecond.wav", "Oof!", kPlayer),
      Line(player + "PlayerHitThird.wav", "Gah!", kPlayer),
      Line(player + "YoullHaveToDoBetterThanThat.wav", "You'll have to do better than that!", kPlayer),
      Line("Assets/Audio/WorldSounds/IfYouHadAChance.wav", "If you had a chance.", kBoss),
      Line(robots + "MeleeEnemy/AntennaTubes.wav", "My antenna tubes!", kMeleeRobot),
      Line(robots + "MeleeEnemy/EnemyDetected.wav", "Enemy detected.", kMeleeRobot),
      Line(robots + "MeleeEnemy/EngagePinching.wav", "Engage pinching!", kMeleeRobot),
      Line(robots + "MeleeEnemy/InteriorSystems.wav", "Interior systems damaged!", kMeleeRobot),
      Line(robots + "BombEnemy/DontShootBomb.wav", "Don't shoot! Bomb!", kBombRobot),
      Line(robots + "BombEnemy/LightingFuses.wav", "Lighting fuses!", kBombRobot),
      Line(robots + "BombEnemy/WaitHumanIHaveAPresentForYou.wav", "Wait, human! I have a present for you!", kBombRobot),
      Line(robots + "FlyingEnemy/DieMeatBag.wav", "Die, meat bag!", kDrone),
      Line(robots + "FlyingEnemy/SorryCantStickAround.wav", "Sorry, can't stick around!", kDrone),
      Line(robots + "FlyingEnemy/TargetSighted.wav", "Target sighted.", kDrone),
      Line(robots + "SpiderBoss/WhyWontYouDie.wav", "Why won't you die?", kBoss),
      Line(robots + "SpiderBoss/EngagingBoss.wav", "Engaging boss protocol.", kBoss),
      Line(robots + "SpiderBoss/AccessingWeaponsArray.wav", "Accessing weapons array.", kBoss),
      Line(robots + "SpiderBoss/BetterVantage.wav", "Seeking a better vantage.", kBoss),
  };
}
