/*
 * Opens the house when the player is in its area and ExitGateOpen() holds, whichever comes last,
 * and enables the hit box after a delay. The first touch by the player then ends the wheel sound
 * and hands the two walking points to GameController::DoorWin. The same point event that can open
 * the house also feeds the goal display.
 */
#include "engine/anim/skeleton_animation.h"
#include "engine/physics/box_collider.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/sound_manager.h"
#include "game/objects/exit_gate.h"

/// The exit house: it opens as the player comes near, and the player walking in wins the level.
class ObjectHome : public Component {
 public:
  static inline Event<bool> areaEvent;

  void Describe(Fields& f) override {
    f.ListensFromCreation();
    m_goals.Describe(f);
    f.Required("m_hitBox", m_hitBox)
        .Required("m_finishPoint", m_finishPoint)
        .Required("m_startFinishPont", m_startFinishPont)
        .Required("m_spine", m_spine);
  }

  void OnArea(bool status) {
    m_area = status;
    if (status && !m_opened && ExitGateOpen()) Open();
  }
  void OnStarUpdate(int value, GameController::Point, int) {
    // Counted before the opening check, so the display keeps up even while the player is
    // elsewhere.
    m_goals.Count(value);
    if (value <= 0 && m_area && ExitGateOpen()) Open();
  }
  // Both arguments are ignored: whatever the sprite or flag, a boss event hides the goals.
  void OnActiveBoss(const Sprite*, bool) { m_goals.Hide(); }

  void Open() {
    SoundManager::PlaySound3D(GameConstant::AUDIO_HOME_OPEN, kHearing, false, Position());
    m_opened = true;
    if (Ref<TrackEntry> open = m_spine->SetAnimation(0, "open", false)) {
      open->onComplete.Subscribe(this, [this](TrackEntry&) {
        // The handle guards against stacking: if the clip completes again while a wheel sound is
        // alive, that sound is kept.
        if (!m_soundWheel)
          m_soundWheel = SoundManager::PlaySound3D(GameConstant::AUDIO_HOME_WHEEL, kHearing, true, Position());
        m_spine->SetAnimation(0, "open2", true);
      });
    }
    // Timed separately from the clip, so the hit box comes on even when no track entry was
    // returned.
    After(kHitBoxDelay, [this] { m_hitBox->SetEnabled(true); });
  }

  bool m_stop = false;
  bool m_area = false;
  bool m_opened = false;

 private:
  static constexpr float kHearing = 10;
  static constexpr float kHitBoxDelay = 1;  // seconds after opening

  void OnCreate() override {
    GameController::updatePointEvent.Subscribe(this, &ObjectHome::OnStarUpdate);
    GameController::activeBossEvent.Subscribe(this, &ObjectHome::OnActiveBoss);
    areaEvent.Subscribe(this, &ObjectHome::OnArea);
    m_hitBox->SetEnabled(false);
    m_goals.Hide();
  }

  void OnTriggerEnter(Collider& other) override {
    if (m_stop || !other.object().HasTag(GameConstant::TAG_PLAYER)) return;
    if (m_soundWheel) m_soundWheel->Destroy();
    // Set before the win is reported, so entering again cannot report it twice.
    m_stop = true;
    GameController::DoorWin(m_startFinishPont->Position(), m_finishPoint->Position());
  }

  ExitGoals m_goals;
  Ref<Collider> m_hitBox;
  Ref<Object> m_finishPoint;
  Ref<Object> m_startFinishPont;
  Ref<SkeletonAnimation> m_spine;
  Ref<Object> m_soundWheel;
};
REGISTER_COMPONENT(ObjectHome);

using ObjectHomeChild = ExitArea<ObjectHome>;
REGISTER_COMPONENT(ObjectHomeChild);
