#include "engine/physics/collider.h"
#include "game/core/game_constant.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/sound_manager.h"

/// A flag that flips up the first time the player passes it; as a checkpoint it also becomes the revival point.
class ObjectOnOff : public Component {
 public:
  void Describe(Fields& f) override { f("m_isSound", m_isSound).Required("m_off", m_off).Required("m_on", m_on); }

  bool m_saved = false;

 protected:
  virtual void Saved() {}

  bool m_isSound = false;

 private:
  static constexpr float kHearing = 5;

  void OnStart() override {
    m_off->SetActive(true);
    m_on->SetActive(false);
    m_saved = false;
  }
  void OnTriggerEnter(Collider& other) override {
    if (m_saved || !other.object().HasTag(GameConstant::TAG_PLAYER)) return;
    if (m_isSound) SoundManager::PlaySound3D(GameConstant::AUDIO_OBJECT_CHECK_POINT, kHearing, false, Position());
    m_off->SetActive(false);
    m_on->SetActive(true);
    m_saved = true;
    Saved();
  }

  Ref<Object> m_off;
  Ref<Object> m_on;
};
REGISTER_COMPONENT(ObjectOnOff);

/// The checkpoint: the player revives at the last one it raised.
class ObjectSavePoint : public ObjectOnOff {
 public:
  ObjectSavePoint() { m_isSound = true; }

 private:
  void Saved() override { GameController::SavePoint(Position()); }
};
REGISTER_COMPONENT(ObjectSavePoint);
