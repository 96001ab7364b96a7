#include "game/core/sound_manager.h"

/// A boss's explosion sounds a moment after it appears, in real time, so the death's slow motion does not drag it.
class EffectExplosionBoss : public Component {
 public:
  void Describe(Fields& f) override {
    f("stopSound", stopSound)("loop", loop)("timeWait", timeWait)("distance", distance);
  }

  bool stopSound = false;
  bool loop = false;
  float timeWait = 2;   // real seconds
  float distance = 50;  // units of hearing

 private:
  void OnStart() override { Run(IPlay()); }
  Routine IPlay() {
    if (stopSound) co_return;
    co_await RealSeconds(timeWait);
    SoundManager::PlaySound3D("boss_explosion", distance, loop, Position());
  }
};
REGISTER_COMPONENT(EffectExplosionBoss);
