#include "engine/audio/audio_clip.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/scene.h"
#include "game/core/game_constant.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/sound_manager.h"
#include "game/player/player.h"

/// A camera zone: the view's focus travels to a point of interest, where a fixed virtual camera takes over, and comes
/// back to the player when the player leaves the area, when its delay runs out, or when its key is raised with false.
/// A counted zone always comes back by itself after its delay: once spent it hears neither the player nor its key, so
/// nothing else could bring the view back.
class ObjectTriggerVirtualCamera : public Component {
 public:
  enum class VirtualState { Area = 0, Trigger = 1 };
  enum class StateActive { Loop = 0, Counter = 1 };

  void Describe(Fields& f) override {
    f.ListensFromCreation();
    f("m_virtualState", m_virtualState)
        .Required("m_boxCollider2D", m_boxCollider2D)("m_keyTrigger", m_keyTrigger)("m_timeMove", m_timeMove)(
            "m_positionCamera", m_positionCamera)("m_activeState", m_activeState)("m_loopCounter", m_loopCounter)(
            "m_isRevertCameraMain", m_isRevertCameraMain)("m_timeDelayRevertCameraMain", m_timeDelayRevertCameraMain)
        .Required("m_objectVirtualCamera", m_objectVirtualCamera)
        .Required("m_target", m_target)("m_audioClip", m_audioClip)("m_loop", m_loop);
  }

  void Verify(FieldReader& report) override {
    report.Expect(m_activeState != StateActive::Counter || m_isRevertCameraMain,
                  "m_isRevertCameraMain on a counted zone, or the view may never come back", Data("m_activeState"));
    report.Expect(static_cast<bool>(m_target), "a focus object in m_target", Data("m_target"));
  }

  bool m_hasLockActive() const { return m_activeState == StateActive::Counter && m_loopCount <= 0; }

  void MoveToPointCamera() {
    ResetTarget();
    GameController::UpdateTargetVirtualCamera(m_target);
    --m_loopCount;
    m_target->SetPosition(object().Position());
    m_tweener = Animate(m_target).Move(m_positionCamera, m_timeMove).SetEase(Ease::Linear).OnComplete([this] {
      if (m_audioClip) SoundManager::PlaySound(m_audioClip, m_loop);
      m_objectVirtualCamera->SetActive(true);
      if (m_isRevertCameraMain || m_activeState == StateActive::Counter) {
        m_revertRoutine = Run(IWaitRevertCameraMain());
      }
    });
  }

  void ResetTarget() {
    m_tweener.Kill();
    m_target->SetPosition(object().Position());
    m_revertRoutine.Stop();
    m_objectVirtualCamera->SetActive(false);
  }

 private:
  void OnCreate() override { GameController::triggerEvent.Subscribe(this, &ObjectTriggerVirtualCamera::OnKey); }

  /// The level's hero; the object tagged as the player where no hero is found.
  static Object* FindPlayer() {
    if (Player* player = Scene::Find<Player>()) return &player->object();
    return Scene::FindTagged(GameConstant::TAG_PLAYER);
  }

  void OnStart() override {
    m_player = FindPlayer();
    m_movingCamera = false;
    m_loopCount = m_activeState == StateActive::Counter ? m_loopCounter : -1;
    m_boxCollider2D->SetEnabled(m_virtualState == VirtualState::Area);
    m_objectVirtualCamera->SetPosition(m_positionCamera);
    m_objectVirtualCamera->SetActive(false);
  }

  Routine IWaitRevertCameraMain() {
    co_await Seconds(m_timeDelayRevertCameraMain);
    m_movingCamera = false;
    SwitchBack();
  }

  void SwitchBack() {
    if (!m_player) m_player = FindPlayer();
    GameController::UpdateTargetVirtualCamera(m_player);
    ResetTarget();
  }

  static bool IsPlayer(const Collider& other) { return other.object().HasTag(GameConstant::TAG_PLAYER); }

  void OnTriggerEnter(Collider& other) override {
    if (!IsPlayer(other) || m_hasLockActive() || m_movingCamera) return;
    m_movingCamera = true;
    MoveToPointCamera();
  }

  void OnTriggerExit(Collider& other) override {
    if (!IsPlayer(other) || !m_movingCamera) return;
    m_movingCamera = false;
    SwitchBack();
  }

  void OnKey(const std::string& key, bool state) {
    if (m_keyTrigger.empty() || key != m_keyTrigger || m_hasLockActive()) return;
    if (state) {
      MoveToPointCamera();
    } else {
      SwitchBack();
    }
  }

  VirtualState m_virtualState = VirtualState::Area;
  Ref<BoxCollider> m_boxCollider2D;
  std::string m_keyTrigger;
  float m_timeMove = 1;  // seconds
  Vec2 m_positionCamera;
  StateActive m_activeState = StateActive::Loop;
  int m_loopCounter = 1;
  bool m_isRevertCameraMain = false;
  float m_timeDelayRevertCameraMain = 1;  // seconds after the focus arrives
  Ref<Object> m_objectVirtualCamera;
  Ref<Object> m_target;
  AudioClipPtr m_audioClip;
  bool m_loop = false;

  Ref<Object> m_player;
  Tween m_tweener;
  RoutineHandle m_revertRoutine;
  int m_loopCount = -1;
  bool m_movingCamera = false;
};
REGISTER_COMPONENT(ObjectTriggerVirtualCamera);
