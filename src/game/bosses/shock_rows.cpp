/*
 * Sends a blast outward piece by piece along two rows at once. IShowTrail first hands IHideTrail
 * to the caller's `run`, so bursting and hiding count time from the same moment, and HideTrail
 * sweeps up at the end. The left and right pieces of one index always go together, and a row
 * shorter than the other is skipped where it has no piece.
 */
#include "game/bosses/shock_rows.h"

#include "game/core/hubs/game_controller.h"
#include "game/core/sound_manager.h"
#include "game/monsters/player_contact.h"

void ShockRows::Describe(Fields& f) {
  f.Required("m_trailLeft", left).Required("m_trailRight", right)("m_audioExplode", sound);
}

void ShockRows::Touch(const Collider* other, int damage) {
  if (other && PlayerContact::IsPlayer(*other)) GameController::UpdateHealth(-damage);
}

Object* ShockRows::Piece(const Ref<Object>& row, int index) {
  if (index >= static_cast<int>(row->Children().size())) return nullptr;
  return row->Children()[static_cast<std::size_t>(index)];
}

void ShockRows::Switch(Object* piece, bool on) {
  if (!piece) return;
  if (auto* collider = piece->Get<Collider>()) collider->SetEnabled(on);
}

Routine ShockRows::IShowTrail(std::function<void(Routine)> run) const {
  run(IHideTrail());
  for (int i = 0; i < kPieces; ++i) {
    Object* pieces[] = {Piece(left, i), Piece(right, i)};
    for (Object* piece : pieces) {
      if (!piece) continue;
      if (!sound.empty()) SoundManager::PlaySound3D(sound, hearing, false, piece->Position());
      Switch(piece, true);
      piece->SetActive(true);
    }
    // One shake for each pair, not for each piece.
    GameController::ShakeCamera();
    co_await Seconds(kHurtSeconds);
    // The pieces stay visible after their colliders go off, so a late touch does not hurt.
    for (Object* piece : pieces) Switch(piece, false);
    co_await Seconds(kGap);
  }
  // Five bursts at 0.2 s each plus this 1 s linger put the sweep at about 2 s, ahead of the
  // hider's last step at 2.5 s.
  co_await Seconds(kLinger);
  HideTrail();
}

Routine ShockRows::IHideTrail() const {
  for (int i = 0; i < kPieces; ++i) {
    co_await Seconds(kHideStep);
    for (Object* piece : {Piece(left, i), Piece(right, i)}) {
      if (piece) piece->SetActive(false);
    }
  }
}

void ShockRows::HideTrail() const {
  for (const Ref<Object>* row : {&left, &right}) {
    for (Object* piece : (*row)->Children()) piece->SetActive(false);
  }
}
