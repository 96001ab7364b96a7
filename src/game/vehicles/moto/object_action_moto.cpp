/*
 * Times a motorbike ride with one tween sequence while the bike drives itself at a matching speed.
 * IStart finds the rider and the camera, waits, and hands over to StartGame, which builds the
 * sequence; the ends of its two moves call Begin and CompletedMission on MotoController. The
 * begin, completed and failed events of that hub then steer the bike and the camera. One lock flag
 * decides whether the bike's camera lead may write the offset, so that it does not compete with
 * the opening glide.
 */
#include "game/vehicles/moto/object_action_moto.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/hubs/moto_controller.h"
#include "game/level/camera_movement.h"

REGISTER_COMPONENT(ObjectActionMoto);

namespace {

constexpr std::size_t kTrackPoints = 2;  // the start, and the end's x

}  // namespace

void ObjectActionMoto::Describe(Fields& f) {
  f.ListensFromCreation();
  f("totalTime", totalTime)("m_timeDelay", m_timeDelay)("m_path", m_path)("m_ease", m_ease)("m_distanceCamera",
                                                                                            m_distanceCamera);
}

void ObjectActionMoto::Verify(FieldReader& report) {
  report.Expect(m_path.size() >= kTrackPoints, "a track of two points at least in m_path", Data("m_path"));
  // The bike's speed is a length divided by this time, so zero would give no usable speed.
  report.Expect(totalTime > 0, "a ride of some seconds in totalTime", Data("totalTime"));
}

// Measures along the points in order: (0,0), (3,4), (3,10) gives 5 + 6 = 11.
float ObjectActionMoto::TrackLength(const std::vector<Vec2>& path) {
  float length = 0;
  for (std::size_t i = 1; i < path.size(); ++i) length += Distance(path[i - 1], path[i]);
  return length;
}

void ObjectActionMoto::OnCreate() {
  MotoController::onBeginEvent.Subscribe(this, &ObjectActionMoto::OnBegin);
  MotoController::onCompletedEvent.Subscribe(this, &ObjectActionMoto::OnCompleted);
  MotoController::onFailedEvent.Subscribe(this, &ObjectActionMoto::OnFailed);
  MotoController::onDistanceCameraEvent.Subscribe(this, &ObjectActionMoto::OnFollowOffsetCamera);
  // Locked from the start, so camera leads sent before the opening glide has ended are ignored.
  m_lockOffsetCamera = true;
}

void ObjectActionMoto::OnStart() { Run(IStart()); }

// Stops the ride's moves with the component, so their completion callbacks cannot begin or
// complete a mission afterwards.
void ObjectActionMoto::OnDestroy() { m_sequence.Kill(); }

Routine ObjectActionMoto::IStart() {
  m_playerMoto = Scene::Find<PlayerMoto>();
  // The level camera rig's own lens; a level without the rig leads whatever virtual camera it has.
  CameraMovement* rig = Scene::Find<CameraMovement>();
  m_vitrualCamera = rig ? rig->LiveCamera() : Scene::Find<VirtualCamera>();
  if (m_playerMoto) m_objectMoto = &m_playerMoto->object();
  co_await Frames(kWaitFrames);
  StartGame();
}

void ObjectActionMoto::StartGame() {
  if (m_path.size() < kTrackPoints) {
    // The packer refuses such a track; one that slips through leaves the level rather than ride nowhere.
    Log::Error("{}: the motorbike track needs two points, it has {}", object().Path(), m_path.size());
    GameController::QuitLevel();
    return;
  }
  if (!m_playerMoto || !m_objectMoto) return;
  AutoMoveMoto* drive = m_playerMoto->AutoMove();
  if (drive) {
    // The bike is held still during the run-in and only has its speed set; OnBegin lets it go. A
    // track 300 units long with a totalTime of 30 gives 10 units a second.
    drive->StopMove();
    drive->UpdateVelocity(TrackLength(m_path) / totalTime);
  }
  // This object is the pacemaker and starts from the first point; the bike has its own move to the
  // same x.
  SetPosition(m_path[0]);
  Tween runIn =
      Animate(m_objectMoto).MoveX(m_path[0].x, m_timeDelay).SetEase(m_ease).OnComplete([] { MotoController::Begin(); });
  Tween pace =
      Animate().MoveX(m_path[1].x, totalTime).SetEase(m_ease).OnComplete([] { MotoController::CompletedMission(); });
  // The pace starts only when the run-in is over, so with the default times the mission completes
  // 1 + 30 = 31 seconds after this line.
  m_sequence = Animate().Sequence().Append(runIn).Append(pace).SetEase(m_ease);
  // Half of the default one-second run-in puts the wheelie at 0.5 seconds. The rider is checked
  // again because it may be gone by then.
  After(m_timeDelay * kWheelieShare, [this] {
    if (m_playerMoto) m_playerMoto->Wheelie();
  });
}

void ObjectActionMoto::UpdateFollowOffset(Vec2 offset) {
  if (!m_vitrualCamera) {
    // With no camera there is no glide whose end could release the lock, so it is released at
    // once.
    m_lockOffsetCamera = false;
    return;
  }
  // An earlier glide has to end first, or two tweens would write the same offset.
  m_offsetTween.Kill();
  Ref<VirtualCamera> lens = m_vitrualCamera;
  m_offsetTween = Animate(*this)
                      .Value([lens] { return lens ? lens->Offset() : Vec2{}; }, offset, kOffsetSeconds,
                             [lens](Vec2 value) {
                               if (lens) lens->SetOffset(value);
                             })
                      .SetEase(Ease::Linear)
                      .OnComplete([this] { m_lockOffsetCamera = false; });
}

void ObjectActionMoto::OnBegin() {
  // The view keeps the rig's own height above the bike; only its lead changes.
  const float height = m_vitrualCamera ? m_vitrualCamera->Offset().y : 0;
  // The lock is still on here and opens when this glide ends, after which OnFollowOffsetCamera may
  // move the view.
  UpdateFollowOffset({m_distanceCamera, height});
  if (!m_playerMoto) return;
  if (CharacterMoto2D* bike = m_playerMoto->CharacterMoto()) bike->ActiveMove();
  if (AutoMoveMoto* drive = m_playerMoto->AutoMove()) drive->ResumeMove();
}

void ObjectActionMoto::OnFollowOffsetCamera(float offsetX) {
  if (m_lockOffsetCamera || !m_vitrualCamera) return;
  m_vitrualCamera->SetOffset({offsetX, m_vitrualCamera->Offset().y});
}

void ObjectActionMoto::OnCompleted() {
  MotoController::StopAllMonster();
  MotoController::Finish();
  After(kFinishWheelie, [this] {
    if (m_playerMoto) m_playerMoto->Wheelie();
  });
  if (m_playerMoto && m_playerMoto->AutoMove()) {
    // The same speed as in StartGame, doubled: 10 units a second becomes 20.
    m_playerMoto->AutoMove()->UpdateVelocity(kFinishSpeedUp * TrackLength(m_path) / totalTime);
  }
  // From here on the bike's camera lead is ignored, so the faster ride off does not shift the
  // offset.
  m_lockOffsetCamera = true;
}

void ObjectActionMoto::OnFailed() {
  // A paused sequence never reaches its end, so a failed ride cannot go on to complete the
  // mission.
  m_sequence.Pause();
  MotoController::StopAllMonster();
  if (!m_playerMoto) return;
  if (AutoMoveMoto* drive = m_playerMoto->AutoMove()) drive->StopMove();
  if (CharacterMoto2D* bike = m_playerMoto->CharacterMoto()) {
    bike->FreezeX();
    bike->LockInput();
  }
}
