/*
 * Runs the opening of a cell as a chain of events. Once the points run out, a player in the zone
 * with the key is locked and the stopping point goes to DoorWin; playerInHomeEvent then starts the
 * work on the lock, which ends in ActiveKey. A trigger event with the same key drops the door, and
 * the end of that clip calls PlayerWin. m_trigger lets the approach start once, m_state the
 * opening.
 */
#include "engine/anim/skeleton_animation.h"
#include "engine/physics/collider.h"
#include "game/core/game_constant.h"
#include "game/core/game_extension.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/main_model.h"
#include "game/core/sound_manager.h"
#include "game/player/player.h"

/// The captive's cell: once every goal is taken, the player with its key walks up, works the lock, the key flies in,
/// the door falls and the captive celebrates.
class ObjectHome2 : public Component {
 public:
  void Describe(Fields& f) override {
    f.ListensFromCreation();
    f("m_key", m_key)("m_skin", m_skin)
        .Required("m_startFinishPont", m_startFinishPont)
        .Required("m_door", m_door)
        .Required("m_skinSpine", m_skinSpine);
  }

  void OnStarUpdate(int value, GameController::Point, int) {
    // Never cleared here, so a later count above zero does not close the cell to the player again.
    if (value <= 0) m_complete = true;
  }
  void OnPlayerInHome(Player* player) {
    // The event does not say which cell it concerns; m_trigger shows that the approach began at
    // this one.
    if (!player || !m_trigger) return;
    const float act = player->OpenDoor();
    // A stopping point at (3, 2) sends the key to (3, 3.5).
    After(act, [this] { GameController::ActiveKey(m_key, Point() + kKeyAbove); });
  }
  void OnTrigger(const std::string& key, bool state) {
    // Only a raised key counts: the right name with a false state is ignored.
    if (key != m_key || !state || m_state) return;
    m_state = true;
    Open();
  }
  // The enum's number as text is the skin name, a value of 3 asking for "3", so renumbering
  // SkinType changes which skin is chosen.
  void UpdateSkin() { GameExtension::SetSkin(*m_skinSpine, std::to_string(static_cast<int>(m_skin))); }

  void Open() {
    SoundManager::PlaySound3D(GameConstant::AUDIO_OBJECT_DOOR_SWITCH, kHearing, false, Position());
    if (Ref<TrackEntry> dead = m_door->SetAnimation(0, "dead", false)) {
      dead->onComplete.Subscribe(this, [this](TrackEntry&) {
        m_door->SetAnimation(0, "dead_idle", false);
        // Empty when the player has no win clip, or when the door was triggered without the
        // approach; the captive then keeps its current animation.
        if (!m_animWin.empty()) m_skinSpine->SetAnimation(0, m_animWin, false);
        GameController::PlayerWin();
      });
    }
  }

  bool m_state = false;
  bool m_trigger = false;
  bool m_complete = false;

 private:
  static constexpr float kHearing = 10;
  static constexpr Vec2 kKeyAbove{0, 1.5f};  // where the key flies, over the stopping point

  Vec2 Point() const { return m_startFinishPont->Position(); }

  void OnCreate() override {
    m_state = m_trigger = false;
    m_animWin.clear();
    GameController::triggerEvent.Subscribe(this, &ObjectHome2::OnTrigger);
    GameController::updatePointEvent.Subscribe(this, &ObjectHome2::OnStarUpdate);
    GameController::playerInHomeEvent.Subscribe(this, &ObjectHome2::OnPlayerInHome);
  }
  void OnStart() override {
    m_door->SetAnimation(0, "idle", false);
    UpdateSkin();
  }

  void OnTriggerStay(Collider& other) override {
    // Tested on every stay because the last goal or the key may be gained while the player is
    // already inside.
    if (m_trigger || !m_complete || !MainModel::HasKey(m_key) || !other.object().HasTag(GameConstant::TAG_PLAYER))
      return;
    auto* player = other.object().Get<Player>();
    if (!player) return;
    player->Lock();
    player->Stop();
    // Copied now because Open is reached through an event that carries no player.
    m_animWin = player->animWin;
    m_trigger = true;
    GameController::DoorWin(Point(), Point());
  }

  std::string m_key;
  SkinType m_skin = SkinType::Skin_1;
  Ref<Object> m_startFinishPont;
  Ref<SkeletonAnimation> m_door;
  Ref<SkeletonAnimation> m_skinSpine;
  std::string m_animWin;
};
REGISTER_COMPONENT(ObjectHome2);
