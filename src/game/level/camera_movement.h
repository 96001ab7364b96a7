#pragma once

#include <vector>

#include "engine/render/camera_area.h"
#include "engine/render/camera_brain.h"
#include "engine/render/camera_confiner.h"
#include "engine/render/camera_impulse.h"
#include "engine/render/virtual_camera.h"
#include "engine/scene/component.h"

/// The level's camera rig, beside the engine camera and its brain: it moves the point that the player camera
/// follows, zooms that camera, shakes the view, picks the camera border after a teleport or a revival, and keeps up
/// with the other virtual cameras of the level (boss intros, zones, cut scenes) when they take the view and give it
/// back. Lens sizes are the virtual cameras' heights.
class CameraMovement : public Component {
 public:
  /// A rise of the ground smaller than this (world units) leaves the camera's height alone.
  static constexpr float kRiseToFollow = 4;

  void Describe(Fields& f) override {
    f.ListensFromCreation();
    f("m_scale", m_scale)("m_smoothTime", m_smoothTime)
        .Required("m_cameraFollowTarget", m_cameraFollowTarget)
        .Required("m_camera", m_camera)
        .Required("m_shaker", m_shaker)("m_shakeLoopCurve", m_shakeLoopCurve)
        .Optional("borders", borders);
  }

  void OnVirtualCameraActive(VirtualCamera* to, VirtualCamera* from);
  void OnFinish() { m_stop = true; }
  void OnUpdateTargetY(float y) { m_targetY = y; }
  void OnUpdateTarget(Vec2 point);
  void OnZoom(float ratio, float time);
  void OnUpdateBlendTime(float time);
  void OnLoadSavePoint(std::optional<Vec2> point);
  void OnShake();
  void OnShakeWeak();
  void OnShakeLoop(float time);
  void OnShakeCustomLoop(float force, float time);
  void OnVibrate(float force);
  void OnVibrateY();
  void OnUpdateTargetVirtualCamera(Object* target);
  void OnMaskTeleClosed(Vec2 destination);
  /// Switches the confiner, three frames later, to the first border holding `destination`, else the authored one.
  void UpdateBorder(Vec2 destination);
  /// Fits the authored border, when it is a box, to the level's terrain, so that the view never shows past the level;
  /// the level's own cameras that carry a confiner with no area of their own are kept inside it too.
  void FitLevel(Object& level);
  /// The live lens size changed: the confiner's cached shape no longer holds.
  void UpdateParallax(float size);

  Object* Target() const { return m_target; }
  float TargetY() const { return m_targetY; }
  bool Stopped() const { return m_stop; }
  float StartSize() const { return m_startSize; }
  VirtualCamera* LiveCamera() const { return m_virtualLiveCamera; }

  std::vector<Ref<CameraArea>> borders;

 private:
  static constexpr float kRevivalDelay = 0.5f;  // game seconds before the revival heart
  static constexpr float kRestoreZoomSeconds = 0.25f;
  static constexpr float kMainBlendSeconds = 1;
  static constexpr int kBorderFrames = 3;

  void OnCreate() override;
  void OnStart() override;
  void OnLateUpdate() override;
  void OnDestroy() override;
  Routine IFindTarget();
  Routine ISwitchBorder(CameraArea* candidate);
  void UpdateCameraFollowTargetPosition();
  void Impulse(float seconds, CameraImpulse::Shape shape, float force);

  float m_scale = 1;
  float m_smoothTime = 0.2f;  // seconds at the start lens size
  Ref<Object> m_cameraFollowTarget;
  Ref<VirtualCamera> m_camera;
  Ref<CameraImpulse> m_shaker;
  std::vector<Vec2> m_shakeLoopCurve;

  bool m_stop = false;
  bool m_firstTime = false;
  float m_targetY = 0;
  float m_baseSize = 0;
  float m_startSize = 0;
  float m_targetSize = 0;
  float m_currentParallaxSize = 0;
  Vec2 m_velocity;
  Tween m_tweener;
  Ref<Object> m_target;
  Ref<CameraBrain> m_brain;
  Ref<VirtualCamera> m_virtualLiveCamera;
  Ref<CameraConfiner> m_playerCameraConfiner;
  Ref<CameraArea> m_baseBorder;
};
