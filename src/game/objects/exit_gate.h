#pragma once

#include "engine/core/event.h"
#include "engine/physics/collider.h"
#include "game/core/game_constant.h"
#include "game/core/level_config.h"
#include "game/core/main_model.h"

/// The house and the helicopter open only when the level allows it: any normal level, and a boss level once its
/// coins are counted.
inline bool ExitGateOpen() {
  const bool boss = LevelConfig::instance && LevelConfig::instance->IsBossLevel(MainModel::mapLevel);
  return !boss || MainModel::levelCoin >= 0;
}

/// The area in front of an exit: says, at every physics step, that the player stands in it, and when it leaves.
template <class Exit>
class ExitArea : public Component {
 private:
  void OnTriggerStay(Collider& other) override {
    if (other.object().HasTag(GameConstant::TAG_PLAYER)) Exit::areaEvent.Raise(true);
  }
  void OnTriggerExit(Collider& other) override {
    if (other.object().HasTag(GameConstant::TAG_PLAYER)) Exit::areaEvent.Raise(false);
  }
};
