#include "engine/physics/collider.h"
#include "game/core/game_constant.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/main_model.h"

/// A zoom zone: the view widens while the player is inside and comes back when the player leaves.
class ObjectZoomCamera : public Component {
 public:
  void Describe(Fields& f) override { f("m_ratio", m_ratio)("m_time", m_time); }

 private:
  void OnTriggerEnter(Collider& other) override {
    if (!other.object().HasTag(GameConstant::TAG_PLAYER)) return;
    MainModel::cameraIsZooming = true;
    GameController::ZoomCamera(m_ratio, m_time);
  }
  void OnTriggerExit(Collider& other) override {
    if (!other.object().HasTag(GameConstant::TAG_PLAYER)) return;
    MainModel::cameraIsZooming = false;
    GameController::ZoomCamera(1, m_time);
  }

  float m_ratio = 1.5f;
  float m_time = 2;  // seconds of each zoom
};
REGISTER_COMPONENT(ObjectZoomCamera);
