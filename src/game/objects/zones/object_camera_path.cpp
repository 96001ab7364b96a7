#include "engine/physics/collider.h"
#include "engine/render/virtual_camera.h"
#include "engine/scene/scene.h"
#include "game/core/game_constant.h"

/// A camera zone with a view of its own: while the player is inside, its virtual camera, following the level's
/// camera-follow point, takes over from the player camera.
class ObjectCameraPath : public Component {
 public:
  void Describe(Fields& f) override {
    f.Required("m_virtualCamera", m_virtualCamera)("m_shakeTimer", m_shakeTimer)(
        "m_shakeTimerTotal", m_shakeTimerTotal)("m_startingIntensity", m_startingIntensity);
  }

 private:
  static constexpr std::string_view kCameraFollow = "camera-follow";

  void OnStart() override {
    if (Object* follow = Scene::FindTagged(kCameraFollow)) m_virtualCamera->SetFollow(follow);
  }
  void OnTriggerEnter(Collider& other) override {
    if (other.object().HasTag(GameConstant::TAG_PLAYER)) m_virtualCamera->object().SetActive(true);
  }
  void OnTriggerExit(Collider& other) override {
    if (other.object().HasTag(GameConstant::TAG_PLAYER)) m_virtualCamera->object().SetActive(false);
  }

  Ref<VirtualCamera> m_virtualCamera;
  // Kept for the level data; the zone itself never shakes.
  float m_shakeTimer = 0;
  float m_shakeTimerTotal = 0;
  float m_startingIntensity = 0;
};
REGISTER_COMPONENT(ObjectCameraPath);
