#pragma once

#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"

class ObjectMonsterMoveUpDownChild;

/// Holds a monster that hangs from a line and bobs up and down forever; the line stretches with it.
class ObjectMonsterMoveUpDown : public Component {
 public:
  void Describe(Fields& f) override;

  /// Its body died: it stops where it is and the line fades.
  void Dead();
  /// Stretches the line down to the body.
  void OnMonsterUpdate();

  float m_range = 10;    // units below the start
  float m_moveTime = 4;  // seconds one way
  int m_healthReduce = 20;
  bool m_dead = false;

 private:
  static constexpr float kLineExtra = 1;  // units of line above the body's start
  static constexpr float kFadeTime = 0.5f;

  void OnStart() override;
  void OnDestroy() override;

  Ref<Object> m_monster;
  Ref<SpriteRenderer> m_line;
  Ref<SpriteRenderer> m_lineHead;
  float m_startPosY = 0;
  Tween m_bob;
  Tween m_lineFade;
  Tween m_headFade;
};
