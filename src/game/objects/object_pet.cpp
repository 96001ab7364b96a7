/*
 * Moves the pet smoothly after the player: the horizontal goal comes from the player, the height
 * from camera events. At start it looks for the player and, if one is found, dresses itself from
 * the pet skin and skill in MainModel. A revival event flies it to the save point and records its
 * position in the level result on the way.
 */
#include "game/objects/object_pet.h"

#include "engine/scene/scene.h"
#include "game/core/enums.h"
#include "game/core/game_extension.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/main_model.h"
#include "game/player/player.h"

REGISTER_COMPONENT(ObjectPet);

namespace {
constexpr std::string_view kFly = "fly";

/// Critically damped smoothing towards `goal`, as a spring that never overshoots.
Vec2 SmoothDamp(Vec2 current, Vec2 goal, Vec2& velocity, float smoothTime, float delta) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2 / smoothTime;
  const float x = omega * delta;
  // Approximates e^-x and stays between 0 and 1 for any positive step. With a smooth time of 0.3
  // and a step of 0.02, x is 0.133 and the decay 0.875; from rest, a gap of 1 shrinks to about
  // 0.992.
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const Vec2 change = current - goal;
  const Vec2 temp = (velocity + change * omega) * delta;
  velocity = (velocity - temp * omega) * decay;
  return goal + (change + temp) * decay;
}
}  // namespace

void ObjectPet::Describe(Fields& f) {
  f.ListensFromCreation();
  f.Required("m_spine", m_spine).Required("m_magnet", m_magnet)("m_smoothTime", m_smoothTime);
}

void ObjectPet::OnCreate() {
  GameController::updateTargetYCameraEvent.Subscribe(this, [this](float y) { m_targetY = y; });
  GameController::updateRevivalCameraEvent.Subscribe(this, &ObjectPet::OnRevival);
}

void ObjectPet::OnStart() {
  m_baseScale = object().LocalScale();
  m_target = Scene::Find<Player>();
  m_targetRef = m_target;
  // With no player the pet is left undressed, and the empty reference keeps OnLateUpdate idle.
  if (!m_target) return;
  m_targetY = m_target->Position().y;
  Init();
}

void ObjectPet::Init() {
  const std::string skin = std::to_string(MainModel::currentPetSkin);
  // A rig that draws one pet only keeps its own look.
  if (m_spine->Rig() && m_spine->Rig()->FindSkin(skin)) GameExtension::SetSkin(*m_spine, skin);
  std::string suffix;
  switch (static_cast<PetSkill>(MainModel::currentPetSkill)) {
    case PetSkill::Default:
      m_magnet->SetActive(false);
      break;
    case PetSkill::Magnet:
      m_magnet->SetActive(true);
      suffix = "_magnet";
      break;
    case PetSkill::Heart:
      m_magnet->SetActive(false);
      suffix = "_heart";
      break;
  }
  // Gives "fly", "fly_magnet" or "fly_heart"; a skill outside the cases plays "fly" and leaves the
  // magnet as it was.
  m_spine->SetAnimation(0, std::string(kFly) + suffix, true);
}

void ObjectPet::OnLateUpdate() {
  // The reference is tested first because the raw pointer beside it cannot tell that the player is
  // gone.
  if (!m_targetRef || m_target->isDead()) return;
  const float px = m_target->Position().x;
  const float qx = Position().x;
  const float facing = object().LocalScale().x >= 0 ? 1.0f : -1.0f;
  const auto heading = static_cast<float>(m_target->Direction());
  const bool behind = (facing > 0 && qx > px) || (facing < 0 && qx < px);
  // It trails the player, and waits where it is when the player turns back towards it.
  const bool hold = facing * heading > 0 ? behind : !behind;
  const float goalX = hold ? qx : px;
  object().SetLocalScale({px > qx ? std::abs(m_baseScale.x) : -std::abs(m_baseScale.x), m_baseScale.y});
  // Waiting fixes only the horizontal goal; the height still follows m_targetY.
  SetPosition(SmoothDamp(Position(), {goalX, m_targetY}, velocity, m_smoothTime, Clock::Delta()));
}

void ObjectPet::OnRevival(Vec2 savePoint) {
  auto remember = [](Vec2 at) {
    if (MainModel::levelResult) MainModel::levelResult->petPosition = at;
  };
  Animate().Move(savePoint, kReviveMove).OnUpdate([this, remember] { remember(Position()); }).OnComplete([=, this] {
    // Set on arrival, so that following resumes at the revival height instead of drawing the pet
    // back to the old one.
    m_targetY = savePoint.y;
    remember(savePoint);
  });
}
