#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/component.h"

/// What a virtual camera wants the engine camera to show.
struct CameraView {
  Vec2 center;
  /// World units from the bottom of the view to the top.
  float height = 14;
};

/// A view that can take over the engine camera: the `CameraBrain` makes the awake one with the highest priority live,
/// and the newest of those when several tie. It can follow an object with an offset, damping and a dead zone, and a
/// `CameraConfiner` beside it keeps its view inside an area.
class VirtualCamera : public Component {
 public:
  void Describe(Fields& f) override {
    f("priority", m_priority)("height", m_height)("follow", m_follow)("offset", m_offset)("damping", m_damping)(
        "deadZone", m_deadZone);
  }

  int Priority() const { return m_priority; }
  void SetPriority(int priority) { m_priority = priority; }
  float Height() const { return m_height; }
  void SetHeight(float units) { m_height = units; }
  Object* Follow() const { return m_follow; }
  void SetFollow(Object* target) { m_follow = target; }
  Vec2 Offset() const { return m_offset; }
  void SetOffset(Vec2 offset) { m_offset = offset; }

  /// The view as of the last step, confined.
  const CameraView& View() const { return m_view; }
  /// Order of waking: a later one wins a tie of priority.
  std::uint64_t WokenAt() const { return m_wokenAt; }

  /// The awake virtual cameras, in the order they woke.
  static const std::vector<VirtualCamera*>& Awake();

  // For the brain.

  /// Moves towards the target over `seconds` and confines the view, whose width is `aspect` times its height.
  void Step(float seconds, float aspect);

 private:
  /// Damping is the time to close this share of the distance to the target.
  static constexpr float kDampedShare = 0.99f;

  void OnEnable() override;
  void OnDisable() override;

  float Damped(float gap, float damping, float seconds) const;

  int m_priority = 10;
  float m_height = 14;  // world units
  Ref<Object> m_follow;
  Vec2 m_offset;
  Vec2 m_damping;   // seconds per axis; 0 follows rigidly
  Vec2 m_deadZone;  // world units across, around the centre, in which the target can move freely

  CameraView m_view;
  std::uint64_t m_wokenAt = 0;
  bool m_snap = true;
};
