/*
 * Flies the helicopter through its level as a chain of legs joined by tween callbacks, clip
 * completions and hub events. The approach raises the begin event and seats the hero, the begin
 * event plays the door clip, the end of that clip raises the ready event, and ready starts the
 * path flight that leads into the landing. Each leg is held in m_moveTweener, so the tutorial's
 * freeze and the crash act on whichever leg is being flown. Health updates run beside this chain
 * and can break it off through Crash.
 */
#include "game/vehicles/helicopter/helicopter_player.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene.h"
#include "game/core/game_constant.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/hubs/helicopter_controller.h"
#include "game/core/main_model.h"
#include "game/core/sound_manager.h"
#include "game/player/player.h"

REGISTER_COMPONENT(HelicopterPlayer);

namespace {
constexpr std::string_view kTrailBar = "hp-progress-white";
constexpr float kSmokeHealth = 0.35f;  // share of full health below which the engine smokes

}  // namespace

void HelicopterPlayer::Describe(Fields& f) {
  f.ListensFromCreation();
  f("speed", speed)("totalTime", totalTime)("m_timeDelay", m_timeDelay)("m_path", m_path)
      .Required("m_localPlayerFinish", m_localPlayerFinish)
      .Required("m_localPlayerBegin", m_localPlayerBegin)
      .Required("m_helicopterFinish", m_helicopterFinish)
      .Required("m_meshDoorHelicopter", m_meshDoorHelicopter)("m_doorBehind", m_doorBehind)("m_doorFront", m_doorFront)
      .Required("m_rendererHelicopter", m_rendererHelicopter)
      .Required("m_healthProgress", m_healthProgress)
      .Required("m_cameraFollow", m_cameraFollow)
      .Required("m_skeleton", m_skeleton)
      .Required("m_explosionDestroy", m_explosionDestroy)
      .Required("m_smoke", m_smoke);
}

// Both rules guard later code: StartApproach reads the first path point, and OnInitUI and Land
// divide by the speed.
void HelicopterPlayer::Verify(FieldReader& report) {
  if (m_path.empty()) report.Fail("a helicopter needs at least one point on its flight path (HelicopterPlayer.m_path)");
  if (speed <= 0) report.Fail("a helicopter's speed must be above 0");
}

float HelicopterPlayer::PathLength(const std::vector<Vec2>& path) {
  float length = 0;
  for (std::size_t i = 1; i < path.size(); ++i) length += Distance(path[i - 1], path[i]);
  return length;
}

void HelicopterPlayer::OnCreate() {
  HelicopterController::onInitHelicopterEvent.Subscribe(this, &HelicopterPlayer::OnInitUI);
  HelicopterController::onBeginEvent.Subscribe(this, &HelicopterPlayer::OnBegin);
  HelicopterController::onReadyEvent.Subscribe(this, &HelicopterPlayer::OnReady);
  HelicopterController::onFinishEvent.Subscribe(this, &HelicopterPlayer::OnFinish);
  HelicopterController::onHandTutorialUIEvent.Subscribe(this, &HelicopterPlayer::OnHandTutorialUI);
  GameController::updateHealthEvent.Subscribe(this, &HelicopterPlayer::OnUpdateHealth);
  m_hpTweener = {};
  m_moveTweener = {};
  m_hitTimer = {};
  m_dead = false;
  // The landing point stays where the level put it while the helicopter flies.
  m_helicopterFinish->SetParent(object().Parent());
  // The landing point takes only its x from the marker and its height from the first path point: a
  // path starting at (0, 6) and a marker at (90, 2) give (90, 6). OnCreate comes before the empty
  // path is turned away in OnStart, hence the fallback to the helicopter's own height.
  const float pathY = m_path.empty() ? Position().y : m_path.front().y;
  m_finishPoint = {m_helicopterFinish->Position().x, pathY};
  // The trail is optional: without a parent or a child of that name, UpdateHealthBar just sets the
  // bar.
  if (Object* bar = m_healthProgress->object().Parent()) {
    if (Object* trail = bar->Find(kTrailBar)) m_healthBlack = trail->Get<SpriteRenderer>();
  }
  // Health is filled before the first draw, because the bar's width is worked out from the model.
  MainModel::health = MainModel::S_MAX_HEALTH;
  UpdateHealthBar();
  if (Object* sound =
          SoundManager::PlaySound3D(GameConstant::AUDIO_HELICOPTER_TAKE_OFF, kTakeOffRange, true, Position())) {
    sound->SetParent(&object());
    m_engineSound = sound;
  }
  // Seeds the speed measurement, so the first Tilt does not read the distance from the origin as
  // movement.
  m_lastPosition = Position();
}

void HelicopterPlayer::OnStart() {
  m_player = Scene::Find<Player>();
  if (!m_player) return;
  if (m_path.empty()) {
    Log::Error("{}: the helicopter has no flight path", object().Path());
    GameController::QuitLevel();
    return;
  }
  HelicopterController::Init();
  Run(IStartIdle());
  Object& hero = m_player->object();
  // The hero starts at the x of m_localPlayerFinish and Board walks it to the x of
  // m_localPlayerBegin, so the two markers run opposite to what their names suggest.
  hero.SetLocalPosition({m_localPlayerFinish->LocalPosition().x, hero.LocalPosition().y});
  StartApproach();
}

// The approach delay has to outlast these frames. A begin event raised earlier would have its door
// clip replaced by this idle, and the ready event that waits for that clip would not come.
Routine HelicopterPlayer::IStartIdle() {
  co_await Frames(kStartFrames);
  m_skeleton->Tracks().onComplete.Subscribe(this, &HelicopterPlayer::OnAnimComplete);
  m_state = State::IdleClose;
  m_skeleton->SetAnimation(0, ANIM_IDLE_CLOSE, true);
}

// With the default delay of 1 second the first path point is reached 2.6 seconds after this call.
void HelicopterPlayer::StartApproach() {
  m_moveTweener = Animate()
                      .Move(m_path.front(), kApproachSeconds)
                      .SetEase(Ease::Linear)
                      .SetDelay(m_timeDelay)
                      .OnStart([this] {
                        HelicopterController::Begin();
                        Board();
                      })
                      .OnComplete([this] {
                        if (!m_player) return;
                        const Vec2 local = m_cameraFollow->LocalPosition();
                        m_cameraFollow->SetLocalPosition({local.x, m_player->object().LocalPosition().y});
                        m_cameraFollow->SetActive(true);
                      });
}

void HelicopterPlayer::Board() {
  if (!m_player) return;
  Player* player = m_player.Get();
  // Delay and walk take 1.1 seconds together, so the hero is seated before the 1.6 second approach
  // ends.
  Animate(player->object())
      .MoveLocalX(m_localPlayerBegin->LocalPosition().x, kBoardSeconds)
      .SetEase(Ease::Linear)
      .SetDelay(kBoardDelay)
      .OnStart([player] { player->controller()->FakeMove(1); })
      .OnComplete([this, player] {
        // Order 9 draws the door behind the hero's 10; Land switches to 11 so that the door covers
        // the hero.
        SetDoorOrder(m_doorBehind);
        player->controller()->ClearInputMove();
        // Resume first, lock second: the locks then have the last word over whatever the resume
        // hands back.
        GameController::ResumePlayer();
        // Aboard, the gunner aims and fires but neither walks nor jumps.
        player->controller()->LockInput();
        player->controller()->LockMove();
      });
}

// A path of 80 units at speed 8 puts 10 seconds on the clock. The flight itself lasts totalTime,
// so changing one does not change the other.
void HelicopterPlayer::OnInitUI() { HelicopterController::UpdateTimeUI(PathLength() / speed); }

void HelicopterPlayer::OnBegin() {
  m_state = State::Open;
  m_skeleton->SetAnimation(0, ANIM_OPEN, false);
  SoundManager::PlaySound3D(GameConstant::AUDIO_HELICOPTER_START_UP, kStartUpRange, false, Position());
}

// Clips are told apart by name. The hit clip on its own track matches neither branch and leaves
// the state alone.
void HelicopterPlayer::OnAnimComplete(TrackEntry& entry) {
  const std::string_view name = entry.Name();
  if (name == ANIM_OPEN) {
    m_state = State::IdleOpen;
    m_skeleton->SetAnimation(0, ANIM_IDLE_OPEN, true);
    HelicopterController::Ready();
    // The hero's own answer to the ready event gives it back its jump: the gunner stays locked in its seat.
    if (m_player && !m_dead) {
      m_player->controller()->LockInput();
      m_player->controller()->LockMove();
    }
  } else if (name == ANIM_CLOSE) {
    m_state = State::IdleClose;
    m_skeleton->SetAnimation(0, ANIM_IDLE_CLOSE, true);
  }
}

void HelicopterPlayer::OnReady() {
  if (m_path.empty() || m_dead) return;
  // The door may be open before the approach has ended; two tweens must not move the helicopter at
  // once.
  m_moveTweener.Kill();
  m_moveTweener = Animate().FollowPath(m_path, totalTime).SetEase(Ease::Linear).OnComplete([this] {
    HelicopterController::KillAllMonsterAndBullet();
    Land();
  });
}

void HelicopterPlayer::Land() {
  // In this state PlayHit does nothing, so damage during the landing shows on the bar but not as a
  // flash.
  m_state = State::Close;
  if (m_healthProgress->object().Parent()) m_healthProgress->object().Parent()->SetActive(false);
  m_skeleton->SetAnimation(0, ANIM_CLOSE, false);
  m_cameraFollow->SetActive(false);
  SetDoorOrder(m_doorFront);
  if (m_player) m_player->ActiveLineLaserGun(false);
  // The time follows from the distance, keeping the landing at cruising speed: 40 units at speed 8
  // take 5 seconds.
  const float seconds = Distance(Position(), m_finishPoint) / speed;
  m_moveTweener =
      Animate().Move(m_finishPoint, seconds).SetEase(Ease::Linear).OnComplete([] { HelicopterController::Finish(); });
}

void HelicopterPlayer::OnFinish() {
  m_state = State::Finish;
  m_skeleton->SetAnimation(0, ANIM_FINISH, false);
}

// A time scale of 0 holds the current leg in place, and 1 lets it go on from there.
void HelicopterPlayer::OnHandTutorialUI(bool active) { m_moveTweener.SetTimeScale(active ? 0 : 1); }

void HelicopterPlayer::OnUpdateHealth(float /*remain*/, bool /*healed*/) {
  if (m_state == State::Dead) return;
  // Zero health is handled before anything is drawn, as Crash hides the whole bar.
  if (MainModel::health <= 0) {
    Crash();
    return;
  }
  PlayHit();
  UpdateHealthBar();
  // Set on every surviving update, so healing from a share of 0.3 to 0.4 puts the smoke out again.
  m_smoke->SetActive(MainModel::GetRemainHealth() < kSmokeHealth);
}

void HelicopterPlayer::PlayHit() {
  if (m_state == State::Close || m_state == State::Dead) return;
  // An older hit still waiting would otherwise empty the track in the middle of the new flash.
  m_hitTimer.Stop();
  m_hitTimer = Run(IHit());
}

Routine HelicopterPlayer::IHit() {
  Ref<TrackEntry> entry = m_skeleton->SetAnimation(kHitTrack, ANIM_HIT, false);
  co_await Seconds(entry ? entry->EndTime() : 0);
  m_skeleton->SetEmptyAnimation(kHitTrack, kHitMixOut);
}

// The bar jumps to its new width while the trail waits 0.3 seconds and then closes the gap.
// Falling from full to a share of 0.8 takes the bar from 3.90625 to 3.125 at once, with the trail
// following between the same widths.
void HelicopterPlayer::UpdateHealthBar() {
  SpriteRenderer& bar = *m_healthProgress;
  const float oldWidth = bar.size.x;
  const float newWidth = MainModel::GetRemainHealth() * MAX_WIDTH_PROGRESS;
  bar.size = {newWidth, bar.size.y};
  if (!m_healthBlack) return;
  // On quick hits the trail restarts from the bar's previous width, not from where it had got to.
  m_hpTweener.Kill();
  Ref<SpriteRenderer> trail = m_healthBlack;
  Ref<SpriteRenderer> main = m_healthProgress;
  m_hpTweener = TweenValue(oldWidth, newWidth, kTrailSeconds,
                           [trail, main](float width) {
                             if (trail && main) trail->size = {width, main->size.y};
                           })
                    .SetDelay(kTrailDelay)
                    .OnComplete([this] {
                      if (m_state == State::Dead && m_healthProgress->object().Parent()) {
                        m_healthProgress->object().Parent()->SetActive(false);
                      }
                    });
}

void HelicopterPlayer::Crash() {
  // Further updates at zero health must not run the crash twice. The flag stays set, while m_state
  // can still be changed by a clip that completes later.
  if (m_dead) return;
  m_dead = true;
  m_state = State::Dead;
  // A paused leg does not complete, so neither the landing nor the finish event follows a crash.
  m_moveTweener.Pause();
  if (m_healthProgress->object().Parent()) m_healthProgress->object().Parent()->SetActive(false);
  HelicopterController::StopAllMonster();
  HelicopterController::PauseTimePlay(true);
  GameController::StopPlayer(false);
  if (m_player) {
    m_player->Hit();
    m_player->ActiveLineLaserGun(false);
  }
  Run(IDestroy());
}

// The level is failed at once, but the quit comes 2.3 seconds later, after the burn and the pause.
// Leaving is checked again after each wait because the player may quit meanwhile.
Routine HelicopterPlayer::IDestroy() {
  // Leaving or restarting the level ends the crash where it stands: the level's result is no longer there to fill.
  if (GameController::IsLeaving()) co_return;
  GameController::FailLevel();
  SoundManager::PlaySound3D(GameConstant::AUDIO_HELICOPTER_EXPLOSION_MULTI, kExplosionRange, false, Position());
  for (const Ref<Object>& explosion : m_explosionDestroy) {
    if (explosion) explosion->SetActive(true);
  }
  co_await Seconds(kCrashBurn);
  if (GameController::IsLeaving()) co_return;
  HelicopterController::StopAllMonster();
  for (const Ref<Object>& part : m_rendererHelicopter) {
    if (part) part->SetActive(false);
  }
  m_smoke->SetActive(false);
  if (m_player) m_player->ActiveMeshPlayer(false);
  co_await Seconds(kCrashQuit);
  if (GameController::IsLeaving()) co_return;
  GameController::Quit(QuitGameReason::Fail);
}

void HelicopterPlayer::SetDoorOrder(int order) { m_meshDoorHelicopter->order = order; }

void HelicopterPlayer::OnUpdate() {
  // Tilt needs the previous frame's position; storing the new one first would make the speed zero
  // every time.
  Tilt();
  m_lastPosition = Position();
}

void HelicopterPlayer::Tilt() {
  const float dt = Clock::Delta();
  // A frame without time, as in a pause, would divide by zero below.
  if (dt <= kEpsilon) return;
  // Nose down into the flight, back up when hovering; a wreck keeps the angle it had.
  const float vx = (Position().x - m_lastPosition.x) / dt;
  // Flying right at 5 units per second asks for -8 degrees; at 10 the -16 is held to -12.
  const float goal =
      m_dead ? m_skeleton->object().LocalRotation() : std::clamp(-vx * kTiltPerSpeed, -kTiltMost, kTiltMost);
  const float now = m_skeleton->object().LocalRotation();
  // A 0.02 second frame closes 0.12 of the gap. The cap at 1 keeps a frame longer than a sixth of
  // a second from swinging past the goal.
  m_skeleton->object().SetLocalRotation(now + (goal - now) * std::min(1.0f, kTiltFollow * dt));
}

void HelicopterPlayer::OnDestroy() {
  // The callbacks of this tween capture the component, so it must not outlive it.
  m_moveTweener.Kill();
  KillTweens(object());
}
