#pragma once

#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect.h"

/// The gunner's laser sight: a thin beam from the aim root along the aim, placed and turned each time the gunner
/// reports its aim through the helicopter hub. It follows the aim from the level's start and only its beam is shown
/// and hidden, so the beam is in place from the first frame it shows.
class ObjectLineLaserGun : public Component {
 public:
  enum class Direction { Left = -1, Right = 1 };

  void Describe(Fields& f) override;
  /// Gives the beam its length and the side it points to before turning.
  void UpdateDistance();
  void OnUpdateAngleLaserGun(Vec2 position, float angle);

 private:
  void OnCreate() override;

  float m_distance = 12;  // world units
  Direction m_direction = Direction::Right;
  Ref<SpriteRenderer> m_line;
};

/// An invisible trigger on a tutorial level's flight path: the first time the hero reaches it, the flight stops and
/// the tutorial hand comes up. It removes itself.
class ObjectTriggerHandTutorial : public Component {
 public:
  bool Opened() const { return m_opened; }

 private:
  void OnCreate() override { m_opened = false; }
  void OnTriggerEnter(Collider& other) override;

  bool m_opened = false;
};

/// The full-screen tutorial hand: the hand sweeps to and fro between the first and the last point of its path, and a
/// tap anywhere lets the flight go on.
class HandTutorialUI : public Component, public PointerHandler {
 public:
  void Describe(Fields& f) override;
  void MoveHandTutorial();

 private:
  void OnCreate() override;
  void OnEnable() override { MoveHandTutorial(); }
  void OnDisable() override;
  void OnPointerDown(const PointerEvent&) override;

  Ref<Rect> m_boxCollider;
  Ref<Rect> m_handRect;
  float m_moveTime = 4;      // seconds of one sweep
  std::vector<Vec2> m_path;  // anchored positions of the hand
};
