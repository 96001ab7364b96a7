/*
 * Keeps a two-part gate shut until a trigger event with its key name arrives, then slides the
 * halves apart once. A player in the zone who holds the key is locked in place first, and only
 * after the unlocking move is the key's name passed to GameController::ActiveKey. The gate does
 * not open itself at that point: OnOpen still waits for the event.
 */
#include "engine/physics/box_collider.h"
#include "game/core/game_constant.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/main_model.h"
#include "game/core/sound_manager.h"
#include "game/player/player.h"

/// A two-part gate locked by a named key: the player who carries it stops, works the lock, and the key flies in.
class ObjectDoorKey : public Component {
 public:
  void Describe(Fields& f) override {
    f.ListensFromCreation();
    f("m_key", m_key)
        .Required("m_top", m_top)
        .Required("m_bot", m_bot)
        .Required("m_topCollider", m_topCollider)
        .Required("m_botCollider", m_botCollider)
        .Required("m_wallCollider", m_wallCollider);
  }

  void OnOpen(const std::string& key, bool /*state*/) {
    // m_stop makes the opening final, so a repeated trigger neither restarts the slides nor starts
    // a second sound.
    if (key != m_key || m_stop) return;
    Ref<Object> sound = SoundManager::PlaySound3D(GameConstant::AUDIO_OBJECT_DOOR_SWITCH, kHearing, true, Position());
    m_stop = true;
    // The targets are local heights, not offsets: the halves end at 2.5 and -2.5 wherever they
    // began. The sound is captured by reference handle so that it can be ended on arrival.
    Animate(m_top).MoveLocalY(kSlide, kSlideTime).OnComplete([this, sound] {
      m_topCollider->SetEnabled(false);
      if (sound) sound->Destroy();
    });
    Animate(m_bot).MoveLocalY(-kSlide, kSlideTime).OnComplete([this] {
      m_botCollider->SetEnabled(false);
      // The gate's own box is looked up at creation and may be absent, unlike the required
      // colliders.
      if (m_collider) m_collider->SetEnabled(false);
    });
  }
  // The wall is solid only while this gate's own key is held; holding three other keys leaves it
  // off.
  void OnOpenWallDoor(int held) { m_wallCollider->SetEnabled(held > 0 && MainModel::HasKey(m_key)); }

  bool m_stop = false;
  bool m_trigger = false;

 private:
  static constexpr float kHearing = 10;
  static constexpr float kSlide = 2.5f;      // units each half moves
  static constexpr float kSlideTime = 0.5f;  // seconds

  void OnCreate() override {
    m_collider = Get<BoxCollider>();
    GameController::triggerEvent.Subscribe(this, &ObjectDoorKey::OnOpen);
    GameController::keyPickupEvent.Subscribe(this, &ObjectDoorKey::OnOpenWallDoor);
    // Keys picked up before this gate existed sent it no event, so the wall is set once by hand.
    OnOpenWallDoor(static_cast<int>(MainModel::keys.size()));
  }

  void OnTriggerStay(Collider& other) override {
    // Checked on every stay, not on entry, so a player who gains the key while already inside is
    // still served. m_trigger keeps the later calls from starting the sequence again.
    if (m_stop || m_trigger || !MainModel::HasKey(m_key) || !other.object().HasTag(GameConstant::TAG_PLAYER)) return;
    auto* player = other.object().Get<Player>();
    if (!player) return;
    m_wallCollider->SetEnabled(true);
    player->Lock();
    const float act = player->OpenDoor();
    m_trigger = true;
    After(act, [this] { GameController::ActiveKey(m_key, Position()); });
  }

  std::string m_key;
  Ref<Object> m_top;
  Ref<Object> m_bot;
  Ref<Collider> m_topCollider;
  Ref<Collider> m_botCollider;
  Ref<Collider> m_wallCollider;
  Ref<Collider> m_collider;
};
REGISTER_COMPONENT(ObjectDoorKey);
