/*
 * Lets a box carry the hero through its parent link and, when pushable, slide beneath it. Entering
 * the trigger boards the hero and subscribes the push handler; leaving undoes both. Left and right
 * share that handler, which reads the direction from the hero's controller.
 */
#include "game/objects/carriers/object_box.h"

#include "game/objects/carriers/carrying.h"
#include "game/player/input_controller.h"

REGISTER_COMPONENT(ObjectBox);
REGISTER_COMPONENT(ObjectBoxChild);

void ObjectBoxChild::Describe(Fields& f) {
  f.Required("m_box", m_box).Required("m_rigidbody", m_rigidbody).Required("m_collider", m_collider);
  f.Action("Reset", &ObjectBoxChild::Reset);
}

void ObjectBoxChild::OnStart() {
  // ObjectElevatorPath takes a box aboard only while it is still under this parent.
  parent = object().Parent();
  m_scale = object().LocalScale();
  if (m_box->IsPush()) {
    UnFreeze();
  } else {
    Freeze();
  }
}

void ObjectBoxChild::Reset() {
  object().SetParent(parent.Get());
  // Set after the parent, since re-parenting can alter the local scale.
  object().SetLocalScale(m_scale);
  m_rigidbody->SetInterpolates(true);
  if (m_box->IsPush()) {
    UnFreeze();
  } else {
    Freeze();
  }
}

void ObjectBoxChild::Freeze() { m_rigidbody->Freeze(true, true, true); }

void ObjectBoxChild::UnFreeze() { m_rigidbody->Freeze(false, false, true); }

void ObjectBoxChild::OnTriggerEnter(Collider& other) {
  Player* player = Carrying::Rider(other);
  if (!player || !Carrying::Board(*player, object())) return;
  m_player = player;
  if (m_box->IsPush()) BindPush();
}

void ObjectBoxChild::OnTriggerExit(Collider& other) {
  Player* player = Carrying::Rider(other);
  if (!player || player != m_player.Get()) return;
  Carrying::Alight(*player);
  UnbindPush();
  m_player = nullptr;
}

// The handlers belong to this component, so they end with the box whatever happens to the hero.
void ObjectBoxChild::BindPush() {
  // Dropping earlier subscriptions first keeps one input from sliding the box twice.
  UnbindPush();
  InputController::leftAction.Subscribe(this, &ObjectBoxChild::OnPush);
  InputController::rightAction.Subscribe(this, &ObjectBoxChild::OnPush);
}

void ObjectBoxChild::UnbindPush() {
  InputController::leftAction.Unsubscribe(this, &ObjectBoxChild::OnPush);
  InputController::rightAction.Unsubscribe(this, &ObjectBoxChild::OnPush);
}

void ObjectBoxChild::OnPush() {
  if (!m_player) return;
  CharacterController2D* controller = m_player->controller();
  if (!controller->isWalled()) return;
  Object& hero = m_player->object();
  const Vec2 stays = hero.Position();
  const float move = static_cast<float>(controller->moveDirection());
  const Vec2 along = object().World().xAxis.Normalized();
  // The minus sends the box against the hero's direction: a move of 1 over a 0.02 second frame
  // shifts it 0.04 units backwards along its x axis.
  SetPosition(Position() - along * (kSlide * move * Clock::Delta()));
  // The hero is a child of the box and was dragged along by the slide, so its world position is
  // put back.
  hero.SetPosition(stays);
}
