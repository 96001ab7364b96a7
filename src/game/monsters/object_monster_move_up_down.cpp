/*
 * Bobs the hanging body with an endless yoyo tween and resizes the line from that tween's update
 * callback. Dead ends the bob and starts the fades.
 */
#include "game/monsters/object_monster_move_up_down.h"

#include <cmath>

REGISTER_COMPONENT(ObjectMonsterMoveUpDown);

void ObjectMonsterMoveUpDown::Describe(Fields& f) {
  f("m_range", m_range)("m_moveTime", m_moveTime)("m_healthReduce", m_healthReduce)
      .Required("m_monster", m_monster)
      .Required("m_line", m_line)
      .Required("m_lineHead", m_lineHead);
}

void ObjectMonsterMoveUpDown::OnStart() {
  m_dead = false;
  // Read before the tween starts, since both the tween's target and the line's length are measured
  // from it. With range 10 and time 4, the body goes 10 units down and back in 8 seconds.
  m_startPosY = m_monster->LocalPosition().y;
  m_bob = Animate(m_monster)
              .MoveLocalY(m_startPosY - m_range, m_moveTime)
              .SetEase(Ease::OutQuad)
              .SetLoops(Tween::kForever, LoopType::Yoyo)
              .OnUpdate([this] { OnMonsterUpdate(); });
  OnMonsterUpdate();
}

void ObjectMonsterMoveUpDown::OnMonsterUpdate() {
  m_line->size = {m_line->size.x, std::abs(m_monster->LocalPosition().y - m_startPosY) + kLineExtra};
}

void ObjectMonsterMoveUpDown::Dead() {
  m_dead = true;
  m_bob.Kill();
  m_lineFade = Animate(m_line).Fade(0, kFadeTime);
  m_headFade = Animate(m_lineHead).Fade(0, kFadeTime);
}

void ObjectMonsterMoveUpDown::OnDestroy() {
  m_bob.Kill();
  m_lineFade.Kill();
  m_headFade.Kill();
}
