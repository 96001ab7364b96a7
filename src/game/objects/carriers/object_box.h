#pragma once

#include "engine/physics/rigidbody.h"
#include "game/player/player.h"

/// Says whether its box may be pushed.
class ObjectBox : public Component {
 public:
  void Describe(Fields& f) override { f("m_isPush", m_isPush); }
  bool IsPush() const { return m_isPush; }

 private:
  bool m_isPush = false;
};

/// The box's body: the hero standing on it rides it, and on a pushable box, pressing against a wall from on top slides
/// the box away from the wall.
class ObjectBoxChild : public Component {
 public:
  void Describe(Fields& f) override;

  /// Back under the parent it started with, at its own scale, smoothed again and frozen as its kind asks.
  void Reset();
  void Freeze();
  void UnFreeze();
  Player* rider() const { return m_player.Get(); }

  /// The body's parent at start.
  Ref<Object> parent;

 private:
  static constexpr float kSlide = 2;  // units per second

  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void BindPush();
  void UnbindPush();
  void OnPush();

  Ref<ObjectBox> m_box;
  Ref<Rigidbody> m_rigidbody;
  Ref<Collider> m_collider;
  Vec2 m_scale = kOne;
  Ref<Player> m_player;
};
