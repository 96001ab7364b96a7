/*
 * Opens the helicopter when the player is in its area and ExitGateOpen() holds, whichever of the
 * two comes last. Opening enables the hit box after a delay, and the player touching it starts a
 * boarding routine that walks through a short path with a win dance before the last leg. The win
 * is announced before that leg, and the win event closes the door.
 */
#include <array>
#include <cmath>

#include "engine/anim/ease.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/anim/skeleton_part.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/sound_manager.h"
#include "game/objects/exit_gate.h"
#include "game/player/player.h"

/// The exit helicopter: it opens its door as the player comes near, walks the player aboard and takes off.
class ObjectHelicopter : public Component {
 public:
  // Static, so whoever raises it needs no reference to a helicopter; each live one that has
  // subscribed hears it.
  static inline Event<bool> areaEvent;
  static constexpr float SPEED_MOVE = 4.5f;  // units per second of the boarding walk

  void Describe(Fields& f) override {
    f.ListensFromCreation();
    f.Required("m_hitBox", m_hitBox)
        .Required("m_pathFinishPoint", m_pathFinishPoint)
        .Required("m_spine", m_spine)
        .Required("m_skeletonPartRenderer", m_skeletonPartRenderer);
  }

  void OnArea(bool status) {
    m_area = status;
    // m_opened keeps a player who leaves the area and comes back from opening the door again.
    if (status && !m_opened && ExitGateOpen()) Open();
  }
  void OnStarUpdate(int value, GameController::Point, int) {
    // Covers the player who is already standing in the area when the count runs out, since no new
    // area event would come then.
    if (value <= 0 && m_area && ExitGateOpen()) Open();
  }
  void OnHelicopterWin() { Close(); }

  void Open() {
    SoundManager::PlaySound(GameConstant::AUDIO_HELICOPTER_DOOR_OPEN, false);
    m_opened = true;
    PlayThen("open", [this] {
      SoundManager::PlaySound(GameConstant::AUDIO_HELICOPTER_TAKE_OFF, true);
      m_spine->SetAnimation(0, "open_idle", true);
    });
    // The delay runs from the call to Open, not from the end of the "open" clip.
    After(kHitBoxDelay, [this] { m_hitBox->SetEnabled(true); });
  }
  void Close() {
    SoundManager::PlaySound(GameConstant::AUDIO_HELICOPTER_START_UP, false);
    PlayThen("close", [this] { m_spine->SetAnimation(0, "start", false); });
  }
  // Dividing by the speed keeps the pace equal on legs of any length: 9 units take 9 / 4.5 = 2
  // seconds.
  static float GetDurationAToB(Vec2 from, Vec2 to) { return Length(to - from) / SPEED_MOVE; }

  bool m_stop = false;
  bool m_area = false;
  bool m_opened = false;

 private:
  static constexpr float kHitBoxDelay = 1;  // seconds after opening
  static constexpr float kHearing = 10;
  static constexpr float kAfterDance = 0.1f;
  static constexpr int kInsideOrder = 1;  // the cabin's front is drawn over the player once aboard

  static float Length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

  // Runs the continuation when the clip completes; if no track entry comes back, the continuation
  // is dropped.
  void PlayThen(std::string_view clip, std::function<void()> then) {
    if (Ref<TrackEntry> entry = m_spine->SetAnimation(0, clip, false)) {
      entry->onComplete.Subscribe(this, [then = std::move(then)](TrackEntry&) { then(); });
    }
  }

  void OnCreate() override {
    GameController::updatePointEvent.Subscribe(this, &ObjectHelicopter::OnStarUpdate);
    GameController::onHelicopterWinEvent.Subscribe(this, &ObjectHelicopter::OnHelicopterWin);
    areaEvent.Subscribe(this, &ObjectHelicopter::OnArea);
    m_hitBox->SetEnabled(false);
  }

  void OnTriggerEnter(Collider& other) override {
    if (m_stop || !other.object().HasTag(GameConstant::TAG_PLAYER)) return;
    auto* player = other.object().Get<Player>();
    if (!player) return;
    m_stop = true;
    Run(IMoveToHelicopter(player));
  }

  Routine IMoveToHelicopter(Player* player) {
    // The player may vanish during any wait below, so the routine holds a reference handle and
    // tests it after each one before touching the player.
    Ref<Player> held = player;
    // A player who touches the hit box in mid-air lands first, so the path starts from the ground.
    co_await Until([held] { return !held || held->isGround(); });
    if (!held) co_return;
    GameController::StopPlayer(true);
    if (auto* controller = held->controller()) controller->Stop(false);
    std::array<Vec2, 4> path{held->Position()};
    for (std::size_t i = 0; i < m_pathFinishPoint.size() && i < 3; ++i) {
      // An empty slot in the list falls back to the helicopter's own position; points after the
      // third are ignored.
      path[i + 1] = m_pathFinishPoint[i] ? m_pathFinishPoint[i]->Position() : Position();
    }
    for (std::size_t i = 1; i < path.size(); ++i) {
      if (!held) co_return;
      const bool last = i == path.size() - 1;
      if (last) {
        SoundManager::PlaySound3D(GameConstant::AUDIO_BALL_COMPLETE, kHearing, false, held->Position());
        const float dance = held->DanceWin();
        co_await Seconds(dance + kAfterDance);
        // Called after the dance but before the last leg, and before the check on the player, so
        // the win counts even if the player is gone by now.
        GameController::HelicopterWin();
        if (!held) co_return;
      }
      const float leg = GetDurationAToB(path[i - 1], path[i]);
      // The tween does the moving; this only gives the direction. Going from x 2 to x 11 at one
      // height passes 1 and lasts 2 seconds, while an equal x passes -1.
      if (auto* controller = held->controller()) controller->FakeMove(path[i - 1].x < path[i].x ? 1 : -1);
      Tween walk = Animate(held->object()).Move(path[i], leg).SetEase(Ease::Linear);
      // Only the last leg hides the player, on reaching the final point.
      if (last)
        walk.OnComplete([held] {
          if (held) held->ActiveMeshPlayer(false);
        });
      co_await Seconds(leg);
      // Switched after the second leg, so the cabin front already covers the player during the
      // dance and the last leg.
      if (i == 2) m_skeletonPartRenderer->order = kInsideOrder;
    }
  }

  Ref<Collider> m_hitBox;
  std::vector<Ref<Object>> m_pathFinishPoint;
  Ref<SkeletonAnimation> m_spine;
  Ref<SkeletonPart> m_skeletonPartRenderer;
};
REGISTER_COMPONENT(ObjectHelicopter);

using ObjectHelicopterChild = ExitArea<ObjectHelicopter>;
REGISTER_COMPONENT(ObjectHelicopterChild);
