#include <cmath>

#include "engine/render/sprite_renderer.h"
#include "game/core/sound_manager.h"
#include "game/objects/carriers/carrying.h"
#include "game/player/input_controller.h"

/// The trolley on a rail: the hero who boards it steers it with left and right, from the rail's start to a little
/// short of its end, and its wheels turn as it goes.
class ObjectCarTruckle : public Component {
 public:
  void Describe(Fields& f) override {
    f.Optional("m_truckle", m_truckle)
        .Required("m_line", m_line)
        .Required("m_wheelLeft", m_wheelLeft)
        .Required("m_wheelRight", m_wheelRight);
  }

  void RegMove() {
    UnRegMove();
    InputController::leftAction.Subscribe(this, &ObjectCarTruckle::OnMoveLeft);
    InputController::rightAction.Subscribe(this, &ObjectCarTruckle::OnMoveRight);
  }
  void UnRegMove() {
    InputController::leftAction.Unsubscribe(this, &ObjectCarTruckle::OnMoveLeft);
    InputController::rightAction.Unsubscribe(this, &ObjectCarTruckle::OnMoveRight);
  }
  void CheckTarget() {
    const float length = m_line->size.x;
    if (m_target.x < m_startPos.x) m_target = m_startPos;
    if (m_target.x > m_startPos.x + length - kEndMargin) m_target = m_startPos + Vec2{length - kEndMargin, 0};
  }
  Vec2 target() const { return m_target; }

 private:
  static constexpr float kStep = 0.1f;       // units the target moves each frame a button is held
  static constexpr float kEndMargin = 2.3f;  // units of the rail the trolley cannot reach
  static constexpr float kFollow = 0.05f;    // share of the way to the target covered each frame
  static constexpr float kWheelTurn = 100;   // degrees per unit travelled
  static constexpr float kTiltKept = 0.95f;
  static constexpr float kRolling = 0.005f;  // units a frame below which the trolley is quiet
  static constexpr float kHearing = 10;      // units
  static constexpr std::string_view kRoll = "object-trolley";

  void OnStart() override {
    if (!m_truckle) m_truckle = &object();
    m_startPos = m_target = m_truckle->LocalPosition();
    // It follows its target from the start, so a target moved before anyone boards is still reached.
    m_start = true;
  }

  void OnDestroy() override {
    if (m_sound) m_sound->Destroy();
  }

  void OnTriggerEnter(Collider& other) override {
    Player* player = Carrying::Rider(other);
    if (!player || !Carrying::Board(*player, *m_truckle)) return;
    m_player = player;
    player->LockMove();
    // A hero who walked aboard stops walking: from now on left and right steer the trolley.
    player->controller()->ClearInputMove();
    player->controller()->UnFreezeX();
    // Boarding keeps the hero's smoothing on: the trolley eases along, it does not jump.
    player->controller()->ResetState();
    RegMove();
  }

  void OnTriggerExit(Collider& other) override {
    Player* player = Carrying::Rider(other);
    if (!player || player != m_player.Get()) return;
    Carrying::Alight(*player);
    player->controller()->FreezeX();
    UnRegMove();
    m_player = nullptr;
  }

  void OnMoveLeft() {
    m_target.x -= kStep;
    CheckTarget();
  }
  void OnMoveRight() {
    m_target.x += kStep;
    CheckTarget();
  }

  void OnLateUpdate() override {
    if (!m_start || !m_truckle) return;
    m_lastPosX = m_truckle->LocalPosition().x;
    m_truckle->SetLocalPosition(Lerp(m_truckle->LocalPosition(), m_target, kFollow));
    const float dx = m_truckle->LocalPosition().x - m_lastPosX;
    for (const Ref<Object>& wheel : {m_wheelLeft, m_wheelRight}) {
      if (wheel) wheel->SetLocalRotation(wheel->LocalRotation() - kWheelTurn * dx);
    }
    const bool rolling = std::abs(dx) > kRolling;
    if (rolling && !m_sound) m_sound = SoundManager::PlaySound3D(kRoll, kHearing, true, m_truckle->Position());
    if (!rolling && m_sound) {
      m_sound->Destroy();
      m_sound = nullptr;
    }
    if (m_sound) m_sound->SetPosition(m_truckle->Position());
  }

  Ref<Object> m_truckle;
  Ref<SpriteRenderer> m_line;
  Ref<Object> m_wheelLeft;
  Ref<Object> m_wheelRight;
  Vec2 m_target;
  Vec2 m_startPos;
  bool m_start = false;
  float m_lastPosX = 0;
  Ref<Player> m_player;
  Ref<Object> m_sound;  // the rolling sound while it moves
};
REGISTER_COMPONENT(ObjectCarTruckle);
