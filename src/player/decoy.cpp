// The super ability: a holographic copy of the player left on the spot,
// which the robots chase instead of the player until its time runs out.
#include "player/player.h"

namespace {
constexpr float kDecoySeconds = 10.0f;
}  // namespace

void Player::UseDecoy(float volume) {
  if (!superAvailable) return;
  // The hover starts where the copy stood; the next update moves it along.
  if (platform::SoundEffectInstance* hover = sounds ? sounds->Instance(PlayerSound::Hover) : nullptr) {
    hover->Stop();
    platform::AudioEmitter emitter;
    if (decoy && decoy->body) emitter.position = decoy->body->position;
    hover->Apply3D(*listener, emitter);
    hover->SetVolume(volume);
    hover->Play();
  }
  decoyActive = true;
  superAvailable = false;
  decoyTime = kDecoySeconds;
  if (decoy && decoy->body && body) decoy->body->position = body->position;
}
