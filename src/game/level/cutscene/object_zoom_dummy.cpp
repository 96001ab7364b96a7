#include "engine/scene/component.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/main_model.h"

/// Zooms the level camera while a cut scene keeps it switched on, and zooms back when switched off.
class ObjectZoomDummy : public Component {
 public:
  void Describe(Fields& f) override { f("m_ratio", m_ratio)("m_time", m_time); }

 private:
  void OnEnable() override {
    MainModel::cameraIsZooming = true;
    GameController::ZoomCamera(m_ratio, m_time);
  }
  void OnDisable() override {
    MainModel::cameraIsZooming = false;
    GameController::ZoomCamera(1, m_time);
  }

  float m_ratio = 1.5f;
  float m_time = 2;  // seconds of each zoom
};
REGISTER_COMPONENT(ObjectZoomDummy);
