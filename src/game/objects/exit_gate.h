#pragma once

#include "engine/core/event.h"
#include "engine/physics/collider.h"
#include "engine/ui/text_renderer.h"
#include "game/core/game_constant.h"
#include "game/core/level_config.h"
#include "game/core/main_model.h"

/// The house and the helicopter open only when the level allows it: any normal level, and a boss level once its
/// coins are counted.
inline bool ExitGateOpen() {
  const bool boss = LevelConfig::instance && LevelConfig::instance->IsBossLevel(MainModel::mapLevel);
  return !boss || MainModel::levelCoin >= 0;
}

/// The goals an exit shows over its door, the stars or balls still to take, and hides when a boss comes on.
struct ExitGoals {
  Ref<TextRenderer> text;
  Ref<Object> starIcon;
  Ref<Object> ballIcon;

  void Describe(Fields& f) {
    f.Required("m_textStar", text).Required("m_starIcon", starIcon).Required("m_ballIcon", ballIcon);
  }
  void Count(int left) const { text->text = std::to_string(left); }
  void Hide() const {
    starIcon->SetActive(false);
    ballIcon->SetActive(false);
    text->object().SetActive(false);
  }
};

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
