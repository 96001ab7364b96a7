/*
 * Moves, zooms, bounds and shakes the level camera. Each late update eases a follow object towards
 * the player, and hub events do the rest: zooms, border changes, shakes and revival. Two heights
 * are kept apart, that of the rig's virtual camera and that of the Camera on this object, both
 * driven by the same zoom ratio. The confiner holds the view inside one area at a time, chosen
 * from `borders` with the area found at creation as the fallback. Changes of the live virtual
 * camera come from the brain and carry the parallax size along.
 */
#include "game/level/camera_movement.h"

#include <cmath>
#include <memory>

#include "engine/render/camera.h"
#include "engine/render/tile_layer.h"
#include "engine/scene/scene.h"
#include "game/core/game_constant.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/hubs/moto_controller.h"
#include "game/core/main_model.h"

REGISTER_COMPONENT(CameraMovement);

namespace {

constexpr float kShakeSeconds = 0.2f;
constexpr float kWeakForce = 0.3f;
constexpr float kLoopForce = 3;
constexpr float kVibrateSeconds = 0.1f;
constexpr float kVibrateYSeconds = 0.5f;
constexpr float kVibrateYForce = 0.5f;

using Shape = CameraImpulse::Shape;
// Heights and times come out of float arithmetic, so they are compared with a tolerance.
bool Same(float a, float b) { return std::abs(a - b) <= kEpsilon; }

}  // namespace

void CameraMovement::OnCreate() {
  m_baseSize = m_camera->Height();
  // The rig's resting height: a base of 10 and a scale of 1.2 give 12, which zoom ratios then
  // multiply.
  m_startSize = m_baseSize * m_scale;
  m_targetSize = m_startSize;
  m_currentParallaxSize = m_baseSize;
  m_virtualLiveCamera = m_camera;
  m_brain = Get<CameraBrain>();
  if (m_brain) {
    m_brain->SetDefaultBlend({m_brain->DefaultBlend().seconds, Ease::Linear});
    m_brain->liveChanged.Subscribe(this, &CameraMovement::OnVirtualCameraActive);
  }
  m_playerCameraConfiner = m_camera->Get<CameraConfiner>();
  // Kept as the area to fall back on when no entry of `borders` holds a point.
  if (m_playerCameraConfiner) m_baseBorder = m_playerCameraConfiner->Area();

  GameController::finishEvent.Subscribe(this, [this](Vec2, Vec2) { OnFinish(); });
  MotoController::onFinishEvent.Subscribe(this, [this] { OnFinish(); });
  GameController::updateTargetYCameraEvent.Subscribe(this, &CameraMovement::OnUpdateTargetY);
  GameController::updateRevivalCameraEvent.Subscribe(this, &CameraMovement::OnUpdateTarget);
  GameController::zoomCameraEvent.Subscribe(this, &CameraMovement::OnZoom);
  GameController::updateBlendTimeEvent.Subscribe(this, &CameraMovement::OnUpdateBlendTime);
  GameController::loadSavePointEvent.Subscribe(this, &CameraMovement::OnLoadSavePoint);
  GameController::shakeCameraEvent.Subscribe(this, &CameraMovement::OnShake);
  GameController::shakeCameraWeakEvent.Subscribe(this, &CameraMovement::OnShakeWeak);
  GameController::shakeCameraLoopEvent.Subscribe(this, &CameraMovement::OnShakeLoop);
  GameController::shakeCameraCustomLoopEvent.Subscribe(this, &CameraMovement::OnShakeCustomLoop);
  GameController::vibrateCameraEvent.Subscribe(this, &CameraMovement::OnVibrate);
  GameController::vibrateCameraYEvent.Subscribe(this, &CameraMovement::OnVibrateY);
  GameController::updateTargetVirtualCameraEvent.Subscribe(this, &CameraMovement::OnUpdateTargetVirtualCamera);
  GameController::onMaskTeleClosedEvent.Subscribe(this, &CameraMovement::OnMaskTeleClosed);
}

void CameraMovement::OnStart() {
  // A zoom with no duration puts the rig at its resting height at once.
  GameController::ZoomCamera(1, 0);
  Run(IFindTarget());
}

// Looks for the player once a frame until one exists, then puts the follow object right on it, so
// the level does not open with a long glide.
Routine CameraMovement::IFindTarget() {
  // The motorbike rider carries the player's tag too.
  while (!m_target) {
    m_target = Scene::FindTagged(GameConstant::TAG_PLAYER);
    co_await NextFrame();
  }
  m_targetY = m_target->Position().y;
  m_cameraFollowTarget->SetPosition(m_target->Position());
}

void CameraMovement::OnLateUpdate() {
  if (m_stop) return;
  if (m_target) UpdateCameraFollowTargetPosition();
}

void CameraMovement::UpdateCameraFollowTargetPosition() {
  const Vec2 target = m_target->Position();
  // A drop is followed at once; a rise only once it is a real climb, the ground height doing the rest.
  if (target.y < m_targetY || target.y - m_targetY >= kRiseToFollow) m_targetY = target.y;
  // Smoothing time grows with the view: at 15 units high on a base of 10 it is one and a half
  // times as long.
  const float smooth = m_smoothTime * (m_camera->Height() / m_baseSize);
  const float dt = Clock::Delta();
  const Vec2 now = m_cameraFollowTarget->Position();
  // `m_velocity` carries each axis's speed from one frame to the next, which SmoothDamp needs for
  // an even motion.
  m_cameraFollowTarget->SetPosition(
      {SmoothDamp(now.x, target.x, m_velocity.x, smooth, dt), SmoothDamp(now.y, m_targetY, m_velocity.y, smooth, dt)});
}

// Sends both heights to their own targets: with a base of 10, a resting height of 12 and a ratio
// of 1.5, the virtual camera goes to 18 and the Camera to 15.
void CameraMovement::OnZoom(float ratio, float time) {
  m_tweener.Kill();
  // Shared by the tweens' callbacks, which write to it after this method has returned.
  auto size = std::make_shared<float>(m_camera->Height());
  // Remembered beyond the zoom, so that it can be brought back after another virtual camera has
  // been live.
  m_targetSize = m_startSize * ratio;
  Ref<VirtualCamera> lens = m_camera;
  if (Same(time, 0)) {
    m_camera->SetHeight(m_targetSize);
    UpdateParallax(m_targetSize);
  } else {
    TweenValue(*size, m_targetSize, time, [this, size, lens](float value) {
      *size = value;
      lens->SetHeight(value);
      UpdateParallax(value);
    }).SetEase(Ease::Linear);
  }
  Ref<Camera> camera = Get<Camera>();
  m_tweener = TweenValue(*size, m_baseSize * ratio, time, [size, camera](float value) {
                *size = value;
                if (camera) camera->SetHeight(value);
              }).SetEase(Ease::Linear);
}

// Records the size that the next blend starts from. The confiner's cached result depends on the
// view's size, so it is dropped at each change.
void CameraMovement::UpdateParallax(float size) {
  m_currentParallaxSize = size;
  if (m_playerCameraConfiner) m_playerCameraConfiner->InvalidateCache();
}

void CameraMovement::OnVirtualCameraActive(VirtualCamera* to, VirtualCamera* /*from*/) {
  if (!m_brain || (!to && !m_virtualLiveCamera)) return;
  // The first activation only sets the flag, so the camera that starts the level is not treated as
  // a change.
  if (!m_firstTime) {
    m_firstTime = true;
    return;
  }
  // A null `to` keeps the camera that was live last.
  if (to) m_virtualLiveCamera = to;
  if (!m_virtualLiveCamera) return;
  m_tweener.Kill();
  const float live = m_virtualLiveCamera->Height();
  const bool isMain = m_virtualLiveCamera.Get() == m_camera.Get();
  const CameraBlend* blend = m_brain->ActiveBlend();
  // A cut has no blend to follow, so the parallax jumps straight to the new height.
  if (!blend) {
    if (isMain) m_brain->SetDefaultBlendTime(kMainBlendSeconds);
    UpdateParallax(live);
    return;
  }
  m_tweener = TweenValue(m_currentParallaxSize, live, blend->duration, [this](float value) {
                UpdateParallax(value);
              }).SetEase(Ease::Linear);
  // Only a return to the rig's own camera has a zoom to restore.
  if (!isMain) return;
  m_tweener.OnComplete([this, live] {
    // The other camera has let go: the rig's own zoom comes back, unless a zoom zone holds the camera.
    if (!Same(m_targetSize, live) && !MainModel::cameraIsZooming) OnZoom(m_targetSize / live, kRestoreZoomSeconds);
  });
}

void CameraMovement::OnUpdateBlendTime(float time) {
  if (m_brain) m_brain->SetDefaultBlendTime(time);
}

// Picks the first entry of `borders` that contains the point, so where areas overlap their order
// in the list decides.
void CameraMovement::UpdateBorder(Vec2 destination) {
  if (borders.empty() || !m_playerCameraConfiner) return;
  CameraArea* candidate = m_baseBorder;
  for (const Ref<CameraArea>& border : borders) {
    if (border && border->WorldBounds().Contains(destination)) {
      candidate = border;
      break;
    }
  }
  // Switching turns the confiner off for a frame, so it is not done when the area stays the same.
  if (candidate != m_playerCameraConfiner->Area()) Run(ISwitchBorder(candidate));
}

// Stretches the base border round the level's tile layers, counting direct children only. Boxes
// from (0, 0) to (10, 5) and from (8, -2) to (20, 4) give one from (0, -2) to (20, 5). A level
// without tile layers leaves the border as it is.
void CameraMovement::FitLevel(Object& level) {
  if (!m_baseBorder) return;
  std::optional<Bounds> extent;
  for (Object* layer : level.Children()) {
    const auto* tiles = layer->Get<TileLayer>();
    if (!tiles) continue;
    const Bounds box = tiles->DrawBounds();
    // Starting from the first layer's own box keeps the world's origin out of the result when the
    // level lies away from it.
    if (!extent) extent = box;
    extent->Include(box.min);
    extent->Include(box.max);
  }
  if (extent && m_baseBorder->IsBox()) {
    // The extent is in world space and the border's box in its object's own space, hence the
    // inverse transform.
    m_baseBorder->SetBox(m_baseBorder->object().World().Inverse().Box(*extent));
    if (m_playerCameraConfiner) m_playerCameraConfiner->InvalidateCache();
  }
  for (CameraConfiner* confiner : level.GetAllInChildren<CameraConfiner>()) {
    // Confiners that already have an area keep it.
    if (!confiner->Area()) confiner->SetArea(m_baseBorder);
  }
}

Routine CameraMovement::ISwitchBorder(CameraArea* candidate) {
  // Held as a Ref because the area may be destroyed during the frames waited; for the same reason
  // the confiner is tested again after each wait.
  Ref<CameraArea> area = candidate;
  co_await Frames(kBorderFrames);
  if (!m_playerCameraConfiner) co_return;
  // The area is swapped while the confiner is off, and it comes back a frame later, only if it
  // still has an area.
  m_playerCameraConfiner->SetEnabled(false);
  m_playerCameraConfiner->SetArea(area);
  co_await NextFrame();
  if (m_playerCameraConfiner && m_playerCameraConfiner->Area()) m_playerCameraConfiner->SetEnabled(true);
}

void CameraMovement::OnUpdateTarget(Vec2 point) {
  // Set outright, since a revival point slightly above the old height would not count as a rise
  // worth following.
  m_targetY = point.y;
  After(kRevivalDelay, [this] {
    if (MainModel::savePoint) UpdateBorder(*MainModel::savePoint);
    GameController::BuffHeart();
  });
}

void CameraMovement::OnUpdateTargetVirtualCamera(Object* target) {
  // A null target is ignored and the camera stays with the one it has.
  if (target) m_target = target;
}

void CameraMovement::OnMaskTeleClosed(Vec2 destination) { UpdateBorder(destination); }

void CameraMovement::OnLoadSavePoint(std::optional<Vec2> /*point*/) { CameraImpulse::ResetAll(); }

// Duration and shape are settings of the shared shaker, so they must be in place before Emit and
// are set anew for each shake.
void CameraMovement::Impulse(float seconds, Shape shape, float force) {
  m_shaker->SetDuration(seconds);
  m_shaker->SetShape(shape);
  m_shaker->Emit(force);
}

void CameraMovement::OnShake() { Impulse(kShakeSeconds, Shape::Explosion, 1); }
void CameraMovement::OnShakeWeak() { Impulse(kShakeSeconds, Shape::Explosion, kWeakForce); }
void CameraMovement::OnShakeLoop(float time) {
  m_shaker->SetCurve(m_shakeLoopCurve);
  Impulse(time, Shape::Curve, kLoopForce);
}
void CameraMovement::OnShakeCustomLoop(float force, float time) { Impulse(time, Shape::Explosion, force); }
void CameraMovement::OnVibrate(float force) { Impulse(kVibrateSeconds, Shape::Rumble, force); }
void CameraMovement::OnVibrateY() { Impulse(kVibrateYSeconds, Shape::Explosion, kVibrateYForce); }

void CameraMovement::OnDestroy() {
  m_tweener.Kill();
  // The reset is not limited to this rig's shaker; it keeps a shake from running on after the rig
  // is gone.
  CameraImpulse::ResetAll();
}
