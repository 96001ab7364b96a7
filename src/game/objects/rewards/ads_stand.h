#pragma once

#include "engine/anim/skeleton_animation.h"
#include "engine/physics/collider.h"
#include "game/core/game_constant.h"
#include "game/core/game_extension.h"
#include "game/core/sound_manager.h"

/// What every reward stand shares: the animated screen it stands behind, and the rule that the player walking in
/// takes the reward and the stand goes.
class AdsStand : public Component {
 public:
  void Describe(Fields& f) override { f.Required("m_background", m_background); }

 protected:
  /// Shows the screen's picture and starts its loop.
  void DressBackground() {
    GameExtension::SetSkin(*m_background, std::string(kScreenSkin));
    m_background->SetAnimation(0, kScreenClip, true);
  }
  /// Gives the reward; false when the stand has nothing to give and stays.
  virtual bool Give() = 0;

 private:
  static constexpr std::string_view kScreenSkin = "tv_demo";
  static constexpr std::string_view kScreenClip = "Free-form";

  void OnTriggerEnter(Collider& other) override {
    // The player's colliders may come in together within one step: only the first takes the reward.
    if (m_given || !other.object().HasTag(GameConstant::TAG_PLAYER)) return;
    if (!Give()) return;
    m_given = true;
    SoundManager::PlaySound(GameConstant::AUDIO_EAT_ITEM, false);
    object().Destroy();
  }

  Ref<SkeletonAnimation> m_background;
  bool m_given = false;
};
