#pragma once

#include <string_view>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"

class Player;

/// The helicopter of a helicopter level: it lifts off with the hero on its running board, opens its door, carries
/// the hero along its flight path while the hero aims and fires, and lands at the end. It owns the health bar above
/// it, the hit flash, the tilt into its flight and the crash when the hero's health runs out. The hero is its child.
class HelicopterPlayer : public Component {
 public:
  static constexpr float MAX_WIDTH_PROGRESS = 3.90625f;  // world units of the bar at full health
  static constexpr std::string_view ANIM_IDLE_CLOSE = "fly_1";
  static constexpr std::string_view ANIM_OPEN = "fly_2";
  static constexpr std::string_view ANIM_IDLE_OPEN = "fly_3";
  static constexpr std::string_view ANIM_CLOSE = "fly_closeDoor";
  static constexpr std::string_view ANIM_HIT = "hit";
  static constexpr std::string_view ANIM_FINISH = "start";

  enum class State { IdleClose = 0, Open = 1, IdleOpen = 2, Close = 3, Dead = 4, Finish = 5 };

  void Describe(Fields& f) override;
  /// A helicopter with no flight path cannot fly its level.
  void Verify(FieldReader& report) override;

  /// The sum of the straight steps between the points; 0 for fewer than two.
  static float PathLength(const std::vector<Vec2>& path);
  float PathLength() const { return PathLength(m_path); }

  State state() const { return m_state; }
  bool dead() const { return m_dead; }
  Vec2 finishPoint() const { return m_finishPoint; }

  // The hubs' events.
  void OnInitUI();
  void OnBegin();
  void OnReady();
  void OnFinish();
  void OnHandTutorialUI(bool active);
  void OnUpdateHealth(float remain, bool healed);

  float speed = 8;      // world units per second
  float totalTime = 0;  // seconds of the path flight

 private:
  static constexpr float kApproachSeconds = 1.6f;
  static constexpr float kBoardDelay = 0.6f;    // seconds after the approach starts
  static constexpr float kBoardSeconds = 0.5f;  // the walk from the running board to the seat
  static constexpr int kStartFrames = 2;
  static constexpr float kTakeOffRange = 100;  // hearing distances in world units
  static constexpr float kStartUpRange = 80;
  static constexpr float kExplosionRange = 120;
  static constexpr float kHitMixOut = 0.1f;  // seconds
  static constexpr float kTrailDelay = 0.3f;
  static constexpr float kTrailSeconds = 0.2f;
  static constexpr float kCrashBurn = 1.8f;  // seconds between the explosion and the wreck vanishing
  static constexpr float kCrashQuit = 0.5f;  // seconds from then to the failure screen
  static constexpr int kHitTrack = 1;
  static constexpr float kTiltPerSpeed = 1.6f;  // degrees per world unit per second of horizontal speed
  static constexpr float kTiltMost = 12;        // degrees
  static constexpr float kTiltFollow = 6;       // share of the gap closed per second

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

  void OnAnimComplete(TrackEntry& entry);
  void StartApproach();
  void Board();
  void Land();
  void Crash();
  void PlayHit();
  void UpdateHealthBar();
  void SetDoorOrder(int order);
  void Tilt();
  Routine IStartIdle();
  Routine IHit();
  Routine IDestroy();

  float m_timeDelay = 1;
  std::vector<Vec2> m_path;
  Ref<Object> m_localPlayerFinish;
  Ref<Object> m_localPlayerBegin;
  Ref<Object> m_helicopterFinish;
  Ref<Drawable> m_meshDoorHelicopter;
  int m_doorBehind = 9;  // sorting orders about the hero's 10
  int m_doorFront = 11;
  std::vector<Ref<Object>> m_rendererHelicopter;
  Ref<SpriteRenderer> m_healthProgress;
  Ref<Object> m_cameraFollow;
  Ref<SkeletonAnimation> m_skeleton;
  std::vector<Ref<Object>> m_explosionDestroy;
  Ref<Object> m_smoke;  // trails from the engine once the helicopter is badly hurt
  float m_smokeBelow = 0.35f;

  Ref<Player> m_player;
  Ref<SpriteRenderer> m_healthBlack;
  Tween m_hpTweener;
  Tween m_moveTweener;
  RoutineHandle m_hitTimer;
  Ref<Object> m_engineSound;
  Vec2 m_finishPoint;
  Vec2 m_lastPosition;
  State m_state = State::IdleClose;
  bool m_dead = false;
};
