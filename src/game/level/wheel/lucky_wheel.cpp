/*
 * Runs the parts of a prize wheel that do not depend on its prizes: drawing weapons for the
 * sectors, turning, finding the slot under the pointer and paying out weapon pieces. StartSpin
 * locks the buttons and raises the spinning flag before Turn rotates the wheel; the callback it
 * gets must lower the flag and unlock them, as nothing here does. CollectPieceWeapon hands the
 * pieces over before BonusPieceWeapon animates them, so the flight is only for show. Timed and
 * Pause put tweens and waits on the same clock.
 */
#include "game/level/wheel/lucky_wheel.h"

#include <algorithm>
#include <limits>

#include "engine/core/random.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "game/core/config_assets.h"
#include "game/core/game_constant.h"
#include "game/core/hubs/main_controller.h"
#include "game/core/main_model.h"
#include "game/core/sound_manager.h"
#include "game/level/wheel/widgets.h"

namespace {
constexpr const char* kIcon = "icon";

bool Owned(int weapon) { return std::ranges::find(MainModel::unlockWeapons, weapon) != MainModel::unlockWeapons.end(); }

std::string PiecesText(int held, int needed) { return std::to_string(held) + "/" + std::to_string(needed); }

}  // namespace

void LuckyWheel::DescribeWheel(Fields& f) {
  f.Required("m_spin", m_spin)
      .Required("m_buttonSpin", m_buttonSpin)
      .Required("m_buttonSpinAds", m_buttonSpinAds)
      .Required("m_arrow", m_arrow)
      .Required("m_result", m_result)
      .Required("m_textResult", m_textResult)
      .Required("m_buttonX2Reward", m_buttonX2Reward)
      .Required("m_buttonNoThanks", m_buttonNoThanks)
      .Required("m_buttonBack", m_buttonBack)
      .Required("m_pieceWeapon", m_pieceWeapon)
      .Required("m_itemPuzzleWeapon", m_itemPuzzleWeapon)
      .Required("m_completePuzzleWeapon", m_completePuzzleWeapon)
      .Required("m_textCoin", m_textCoin)
      .Required("m_textHeart", m_textHeart)
      .Required("m_textPieceWeapon", m_textPieceWeapon);
}

// Compares world boxes, so slots count where the turned wheel has brought them. If slots 3 and 4
// both touch the pointer, 3 wins; if none touches and the centres lie 40, 12 and 25 away, the
// answer is 1. Null entries are skipped but keep their index.
int LuckyWheel::PickSlot(const std::vector<Ref<Rect>>& slots, Rect& arrow) {
  const Bounds pointer = arrow.WorldBounds();
  int nearest = -1;
  float best = std::numeric_limits<float>::max();
  for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
    Rect* slot = slots[i];
    if (!slot) continue;
    const Bounds box = slot->WorldBounds();
    // Boxes that touch count as meeting.
    const bool meets = box.min.x <= pointer.max.x && pointer.min.x <= box.max.x && box.min.y <= pointer.max.y &&
                       pointer.min.y <= box.max.y;
    if (meets) return i;
    const float distance = (slot->WorldCenter() - arrow.WorldCenter()).Length();
    if (distance < best) {
      best = distance;
      nearest = i;
    }
  }
  return nearest;
}

std::vector<int> LuckyWheel::RandomWeaponPiece(std::size_t sectors) {
  std::vector<int> picked;
  const auto& weapons = MainModel::storeConfig.coin_weapons;
  // The list is empty without coin weapons; otherwise it has exactly one index per sector.
  if (weapons.empty()) return picked;
  for (std::size_t sector = 0; sector < sectors; ++sector) {
    int index = 0;
    // Stops at the first weapon that is neither picked nor owned. When all the draws miss, the
    // last index stands, so the sector is still filled, with a repeat or an owned weapon; 3 store
    // weapons on 10 sectors must repeat.
    for (int draw = 0; draw < kMostDraws; ++draw) {
      index = Random::Int(0, static_cast<int>(weapons.size()));
      const bool onWheel = std::ranges::find(picked, index) != picked.end();
      if (!onWheel && !Owned(weapons[index].skin)) break;
    }
    picked.push_back(index);
  }
  return picked;
}

// Real time applies if either the wheel or the player asks for it; a missing player or clip is
// passed over.
void LuckyWheel::PlayClip(ClipPlayer* player, const std::string& name) const {
  if (player && player->Has(name)) player->Play(name, m_realTime || player->realTime);
}

Wait LuckyWheel::Pause(double seconds) const { return m_realTime ? RealSeconds(seconds) : Seconds(seconds); }

void LuckyWheel::ShowSpinButtons(bool free) {
  Widgets::Show(m_buttonSpin, free);
  Widgets::Show(m_buttonSpinAds, !free);
}

void LuckyWheel::SetSpinInteractable(bool interactable) {
  // Both buttons are set, since ShowSpinButtons may swap them while the lock lasts.
  for (Object* button : {m_buttonSpin.Get(), m_buttonSpinAds.Get()}) {
    if (auto* press = button ? button->Get<Button>() : nullptr) press->interactable = interactable;
  }
}

void LuckyWheel::StartSpin(ClipPlayer* clips, const std::string& clip, std::function<void()> done) {
  if (m_spining) return;
  PlayClip(clips, clip);
  Widgets::Show(m_buttonBack, false);
  Widgets::Show(m_result, false);
  m_soundSpin = SoundManager::PlaySound(GameConstant::AUDIO_SPIN_START, false);
  SetSpinInteractable(false);
  m_spining = true;
  Turn(std::move(done));
}

void LuckyWheel::Turn(std::function<void()> done) {
  // Whole slots keep the wheel aligned as it started: 60 steps are 2160 degrees, six full rounds,
  // and 63 are 2268, three slots further.
  const int steps = Random::Int(kFewestSteps, kMostSteps + 1);
  m_turn.Kill();
  m_turn = Timed(Animate(*m_spin).RotateBy(-kSlotDegrees * static_cast<float>(steps), kTurnSeconds))
               .SetEase(Ease::InOutQuint)
               .OnComplete(std::move(done));
}

void LuckyWheel::StopTurn() { m_turn.Kill(); }

void LuckyWheel::ResetPieces() {
  m_pieceWeaponTween.Kill();
  m_currentPieceWeapons = 0;
}

Routine LuckyWheel::CollectPieceWeapon(int skin, int piece) {
  if (piece <= 0) co_return;
  Widgets::Show(m_pieceWeapon, true);
  Widgets::Show(m_buttonNoThanks, false);
  Widgets::Show(m_buttonX2Reward, false);
  ClipPlayer* clip = m_pieceWeapon ? m_pieceWeapon->Get<ClipPlayer>() : nullptr;
  PlayClip(clip, kPieceClip);
  if (ConfigLoader::instance) {
    Widgets::SetSprite(Widgets::ImageAt(m_pieceWeapon, kIcon), ConfigLoader::instance->games.GetWeaponAvatar(skin));
  }
  // Read before the update below, so the label starts at the old count and the landing pieces
  // raise it.
  Widgets::SetText(m_textPieceWeapon,
                   PiecesText(MainModel::GetCollectionPieceSkin(skin), MainModel::GetPieceCollectionWeapon(skin)));
  // Must come before the bonus routine, which works its starting count back from the new total.
  MainController::UpdatePieceWeapon(skin, piece);
  // The handle lets the loop below wait for both the flights and the panel's clip, whichever ends
  // later.
  const RoutineHandle bonus = Run(BonusPieceWeapon(skin, piece));
  while (bonus.IsRunning() || (clip && clip->IsPlaying(kPieceClip))) co_await NextFrame();
  Widgets::Show(m_pieceWeapon, false);
  Widgets::Show(m_result, false);
  Widgets::Show(m_buttonBack, true);
}

Routine LuckyWheel::BonusPieceWeapon(int skin, int piece) {
  SoundManager::PlaySound(GameConstant::AUDIO_EAT_ITEM, false);
  const int held = MainModel::GetCollectionPieceSkin(skin);
  const int needed = MainModel::GetPieceCollectionWeapon(skin);
  // Works back to the count before the gain: 12 held after gaining 2 starts at 10, and the copies
  // bring it to 11 and 12. The clamp starts at 0 when fewer are held than were gained.
  const int start = std::clamp(held - piece, 0, held);
  m_currentPieceWeapons = start;
  co_await Pause(kPieceWait);
  if (!m_itemPuzzleWeapon || !m_completePuzzleWeapon) co_return;
  Object& icon = *m_itemPuzzleWeapon;
  icon.SetActive(true);
  const Vec2 from = icon.Position();
  const std::vector<Vec2> path{from, from + kPieceBend, m_completePuzzleWeapon->Position()};
  // Copies start 0.1 seconds apart and fly on their own tweens, so their flights overlap: each
  // appears for 0.2 seconds and flies for 0.8.
  for (int k = 0; k < piece; ++k) {
    Object& copy = Instantiate(icon, &object());
    copy.SetPosition(from);
    copy.SetLocalScale(kPieceStartScale);
    SoundManager::PlaySound(GameConstant::AUDIO_BONUS_HEART, false);
    // The callbacks run later, when the copy may be gone, so they hold a reference and test it.
    Ref<Object> flying = &copy;
    if (auto* graphic = copy.Get<Graphic>()) {
      graphic->color.a = 0;
      Timed(Animate(*graphic).Fade(1, kPieceAppear));
    }
    const int shown = start + k + 1;
    Timed(Animate(copy).Scale(1, kPieceAppear)).OnComplete([this, flying, path, shown, needed] {
      if (!flying) return;
      Timed(Animate(*flying).FollowPath(path, kPieceFlight, PathType::CatmullRom))
          .SetEase(Ease::InCubic)
          .OnComplete([this, flying, shown, needed] {
            if (!flying) return;
            Timed(Animate(*flying).Scale(kPieceLandScale, kPieceLand));
            auto landed = [this, flying, shown, needed] {
              OnUpdatePieceWeaponAnimation(shown, needed);
              if (flying) flying->Destroy();
            };
            // With a graphic, the landing counts once the fade ends; without one there is no fade
            // to wait for, so it counts at once.
            if (auto* graphic = flying->Get<Graphic>()) {
              Timed(Animate(*graphic).Fade(0, kPieceLand)).OnComplete(landed);
            } else {
              landed();
            }
          });
    });
    co_await Pause(kPieceInterval);
  }
  icon.SetActive(false);
  co_await Pause(kPieceAfter);
}

// A landing replaces the count still running and goes on from the number shown: if the label still
// reads 10 on its way to 11 when the next piece lands, it counts from 10 to 12.
void LuckyWheel::OnUpdatePieceWeaponAnimation(int piece, int totalCollection) {
  m_pieceWeaponTween.Kill();
  if (piece == m_currentPieceWeapons) {
    Widgets::SetText(m_textPieceWeapon, PiecesText(piece, totalCollection));
    return;
  }
  m_pieceWeaponTween =
      Timed(TweenValue(static_cast<float>(m_currentPieceWeapons), static_cast<float>(piece), kCountSeconds,
                       [this, totalCollection](float value) {
                         // Stored at each step, so a killed tween leaves the shown number as the
                         // next start. Rounding turns 10.4 into 10 and 10.6 into 11.
                         m_currentPieceWeapons = static_cast<int>(std::lround(value));
                         Widgets::SetText(m_textPieceWeapon, PiecesText(m_currentPieceWeapons, totalCollection));
                       }));
}
