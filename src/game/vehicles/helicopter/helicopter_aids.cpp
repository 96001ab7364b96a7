// The helicopter mode's aids: the laser sight, the tutorial trigger on the flight path and the tutorial hand.
#include "game/vehicles/helicopter/helicopter_aids.h"

#include "engine/physics/collider.h"
#include "game/core/game_constant.h"
#include "game/core/hubs/helicopter_controller.h"

REGISTER_COMPONENT(ObjectLineLaserGun);
REGISTER_COMPONENT(ObjectTriggerHandTutorial);
REGISTER_COMPONENT(HandTutorialUI);

void ObjectLineLaserGun::Describe(Fields& f) {
  f("m_distance", m_distance)("m_direction", m_direction).Required("m_line", m_line).ListensFromCreation();
}

void ObjectLineLaserGun::OnCreate() {
  HelicopterController::onUpdateLaserGunEvent.Subscribe(this, &ObjectLineLaserGun::OnUpdateAngleLaserGun);
  // The beam gets its length and side at creation, before any aim report turns it.
  UpdateDistance();
}

void ObjectLineLaserGun::UpdateDistance() {
  // The length goes into the width alone; the beam keeps its thickness.
  m_line->size = {m_distance, m_line->size.y};
  // Left is -1, so the scale mirrors the beam to the other side of its origin.
  object().SetLocalScale({static_cast<float>(m_direction), 1});
}

void ObjectLineLaserGun::OnUpdateAngleLaserGun(Vec2 position, float angle) {
  SetPosition(position);
  object().SetRotation(angle);
}

void ObjectTriggerHandTutorial::OnTriggerEnter(Collider& other) {
  // The flag guards against a second contact opening the tutorial again before the object is gone.
  if (m_opened || !other.object().HasTag(GameConstant::TAG_PLAYER)) return;
  m_opened = true;
  HelicopterController::HandTutorialUI(true);
  object().Destroy();
}

void HandTutorialUI::Describe(Fields& f) {
  f.Required("m_boxCollider", m_boxCollider)
      .Required("m_handRect", m_handRect)("m_moveTime", m_moveTime)("m_path", m_path);
}

void HandTutorialUI::OnCreate() {
  // Every tap on the screen lands on it.
  m_boxCollider->anchors = {{0, 0}, {1, 1}};
  // With the anchors in opposite corners, a zero size delta makes the rect exactly as large as its
  // parent.
  m_boxCollider->SetSizeDelta({});
}

void HandTutorialUI::MoveHandTutorial() {
  // An empty path has no first or last point to read.
  if (m_path.empty()) return;
  // The sweep loops forever, so an earlier one is removed before the hand is put back at the
  // start; two would pull it at once.
  KillTweens(m_handRect.Get());
  m_handRect->SetAnchoredPosition(m_path.front());
  Animate(m_handRect)
      .MoveAnchored(m_path.back(), m_moveTime)
      .SetEase(Ease::Linear)
      .SetLoops(Tween::kForever, LoopType::Yoyo);
}

// The endless sweep does not finish by itself and must be killed when the hand is hidden.
void HandTutorialUI::OnDisable() { KillTweens(m_handRect.Get()); }

void HandTutorialUI::OnPointerDown(const PointerEvent&) { HelicopterController::HandTutorialUI(false); }
