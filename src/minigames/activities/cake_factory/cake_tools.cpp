/*
 * Connects animation events to sounds and runs the pouring of the icing.
 */
#include "minigames/activities/cake_factory/cake_tools.h"

#include "frame/audio_manager.h"
#include "minigames/activities/cake_factory/cake_model.h"

namespace pelora {

void CakeFactorySounds::Awake() {
  auto& animator = object.Require<Animator>();
  animator.On("PlayCutCakeSound", *this, [this](int) { PlayCutCakeSound(); });
  animator.On("PlayCakeCreamSound", *this, [this](int) { PlayCakeCreamSound(); });
}

void CakeFactorySounds::PlayCutCakeSound() { AudioManager::PlaySound(SoundID::CUT_BREAD); }
void CakeFactorySounds::PlayCakeCreamSound() { AudioManager::PlaySound(SoundID::FILL_BREAD); }

Routine IcingJug::Pour() {
  stream->SetMaterial(icing->materials.at(0));
  SetPoured(*stream, 1);
  // The effect may not be emitting yet in the frame that enables the jug. Without this wait the
  // loop below could end at once and put the jug away.
  co_await NextFrame();
  co_await While([&] { return object.Require<ParticleSystem>().IsEmitting(); });
  animator->Play("PutAway");
}

}  // namespace pelora
