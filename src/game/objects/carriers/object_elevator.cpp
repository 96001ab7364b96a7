#include <cmath>
#include <string>

#include "engine/render/sprite_renderer.h"
#include "game/core/game_constant.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/sound_manager.h"

/// A lift whose floor travels straight up and down when its key changes, at one speed whatever the reversals; a
/// gear turns while it travels.
class ObjectElevator : public Component {
 public:
  static constexpr float MIN_Y = 0.5f;  // local height of the floor at the bottom

  void Describe(Fields& f) override {
    f.ListensFromCreation();
    f("m_key", m_key)("m_time", m_time)("m_height", m_height)("m_topToBot", m_topToBot)
        .Required("m_floor", m_floor)
        .Required("m_gear", m_gear)
        .Required("m_cable", m_cable);
  }

  void Verify(FieldReader& report) override {
    if (m_height <= kFloorClearance) report.Fail("a lift must be higher than its floor");
    if (m_time <= 0) report.Fail("a lift needs a travel time");
  }

  void Up() { Travel(false); }
  void Down() { Travel(true); }
  float GetDistanceMove() const { return m_height - kFloorClearance; }
  float GetHeight() const { return m_height; }
  bool IsTop() const { return m_topToBot; }
  Vec2 GetTopPos() const { return {m_floor->LocalPosition().x, GetDistanceMove() + MIN_Y}; }
  Vec2 GetBotPos() const { return {m_floor->LocalPosition().x, MIN_Y}; }

 private:
  static constexpr float kFloorClearance = 1.1f;  // units of the shaft the floor cannot use
  static constexpr float kHearing = 10;           // units
  static constexpr float kGearTurn = 360;         // degrees a third of the travel time
  static constexpr int kGearTurnsPerTravel = 3;

  void OnCreate() override {
    FitShaft();
    m_state = false;
    GameController::triggerEvent.Subscribe(this, &ObjectElevator::OnTrigger);
  }

  /// The gear at the top of the shaft and the cable hanging from it to the floor's lowest place.
  void FitShaft() {
    m_gear->SetLocalPosition({m_gear->LocalPosition().x, m_height});
    m_cable->object().SetLocalPosition({m_cable->object().LocalPosition().x, MIN_Y});
    m_cable->size = {m_cable->size.x, m_height - MIN_Y};
  }

  void OnDestroy() override {
    KillTweens(*m_floor);
    KillTweens(*m_gear);
    StopSound();
  }

  void OnUpdate() override {
    if (m_sound) m_sound->SetPosition(m_floor->Position());
  }

  void OnTrigger(const std::string& key, bool state) {
    if (key != m_key || state == m_state) return;
    m_state = state;
    if (m_topToBot == state) {
      Down();
    } else {
      Up();
    }
  }

  void Travel(bool down) {
    if (!m_sound)
      m_sound = SoundManager::PlaySound3D(GameConstant::AUDIO_OBJECT_ELEVATOR, kHearing, true, m_floor->Position());
    KillTweens(*m_floor);
    KillTweens(*m_gear);
    const float distance = GetDistanceMove();
    const float speed = distance / m_time;
    const float y = m_floor->LocalPosition().y;
    const float goal = down ? MIN_Y : distance + MIN_Y;
    // Only the time still owed from the far end: the floor always moves at one speed.
    const float from = down ? distance + MIN_Y : MIN_Y;
    const float seconds = std::max(0.0f, m_time - std::abs(y - from) / speed);
    Animate(m_floor).MoveLocalY(goal, seconds).SetEase(Ease::Linear).OnComplete([this] {
      StopSound();
      KillTweens(*m_gear);
    });
    Animate(m_gear)
        .RotateBy(down ? kGearTurn : -kGearTurn, m_time / kGearTurnsPerTravel)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::kForever, LoopType::Incremental);
  }

  void StopSound() {
    if (m_sound) m_sound->Destroy();
    m_sound = nullptr;
  }

  std::string m_key;
  float m_time = 4;    // seconds from bottom to top
  float m_height = 4;  // units of the shaft
  bool m_topToBot = false;
  Ref<Object> m_floor;
  Ref<Object> m_gear;
  Ref<SpriteRenderer> m_cable;
  bool m_state = false;
  Ref<Object> m_sound;
};
REGISTER_COMPONENT(ObjectElevator);
