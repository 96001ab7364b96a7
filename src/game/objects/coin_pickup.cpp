/*
 * Moves a coin toward its target and pays it out when it is taken. The pull runs only while a
 * target is set and m_stop is false; m_stop starts true, so a derived kind has to clear it first.
 */
#include "game/objects/coin_pickup.h"

#include "engine/render/sprite_renderer.h"
#include "game/core/game_constant.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/sound_manager.h"
#include "game/objects/collect_effects.h"
#include "game/objects/object_pet.h"

namespace {
constexpr int kShownPerUnit = 5;
}

void CoinPickup::Describe(Fields& f) {
  f.ListensFromCreation();
  f.Required("m_effect", m_effect)
      .Required("m_text", m_text)("m_quantity", m_quantity)
      .Action("OnActive", &CoinPickup::OnActive);
}

void CoinPickup::OnCreate() { GameController::activeCoinEvent.Subscribe(this, &CoinPickup::OnActive); }

void CoinPickup::OnStart() {
  // The pickup's own sprite only marks it in the level editor; the spinning coin is a child.
  if (auto* sprite = Get<SpriteRenderer>()) sprite->color = {0, 0, 0, 0};
}

void CoinPickup::OnDestroy() { KillTweens(object()); }

void CoinPickup::OnActive(bool active) { object().SetActive(active); }

void CoinPickup::OnUpdate() {
  if (!m_target || m_stop) return;
  // At a pull of 0.2, a gap of 10 units shrinks to 8, then 6.4: the steps get smaller and never
  // quite close it.
  SetPosition(Position() + (m_target->Position() - Position()) * Pull());
}

bool CoinPickup::IsMagnetPet(const Object& other) {
  if (!other.HasTag(GameConstant::TAG_PET)) return false;
  const auto* pet = other.GetInParents<ObjectPet>();
  return pet && pet->isMagnet();
}

void CoinPickup::Collect() {
  SoundManager::PlaySound(GameConstant::AUDIO_EAT_COIN, false);
  // Ends the pull, and CoinMonster ignores later touches.
  m_stop = true;
  if (auto* box = Get<Collider>()) box->SetEnabled(false);
  PlayCollectSparkle(m_effect.Get(), object(), Position());
  // A quantity of 5 shows "+25", while 5 is credited.
  PlayCollectText(m_text.Get(), object(), "+" + std::to_string(m_quantity * kShownPerUnit), Position().y + kTextRise);
  GameController::UpdateCoin(m_quantity);
  object().Destroy();
}
