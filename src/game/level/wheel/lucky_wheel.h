#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/scene/component.h"
#include "engine/ui/clip_player.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"

/// What the level's wheel and the home screen's wheel share: ten slots every 36 degrees under a pointer, the turn,
/// the slot the pointer stops on, the weapons drawn for the sectors and the pieces counted into their collection.
/// Each wheel is a component on top of this with its own prizes, clips and clock.
class LuckyWheel : public Component {
 public:
  static constexpr float kSlotDegrees = 36;
  static constexpr int kFewestSteps = 60;
  static constexpr int kMostSteps = 70;
  static constexpr float kTurnSeconds = 6;
  static constexpr int kMostDraws = 11;

  /// The slot the pointer rests on: the first, in order, whose box meets the pointer's box, or else the one nearest
  /// to it, so that a turn always ends on a prize. -1 only for no slots.
  static int PickSlot(const std::vector<Ref<Rect>>& slots, Rect& arrow);
  /// Indices into the store's coin weapons, one per sector: distinct weapons the player does not own, as far as
  /// eleven throws of the dice find them.
  static std::vector<int> RandomWeaponPiece(std::size_t sectors);

  bool Spinning() const { return m_spining; }

 protected:
  void DescribeWheel(Fields& f);
  /// The level's wheel turns while the game is held, so it keeps real time.
  void KeepRealTime(bool real) { m_realTime = real; }

  void PlayClip(ClipPlayer* player, const std::string& name) const;
  Wait Pause(double seconds) const;
  void ShowSpinButtons(bool free);
  void SetSpinInteractable(bool interactable);
  /// Turns the wheel a whole number of slots, 60 to 70 of them, then calls `done`.
  void Turn(std::function<void()> done);
  /// The start both wheels share: the spin clip, the back button and result hidden, the sound, the buttons locked,
  /// then the turn, which ends in `done`. Nothing while a spin runs.
  void StartSpin(ClipPlayer* clips, const std::string& clip, std::function<void()> done);
  void StopTurn();
  /// Shows the pieces panel, adds the pieces to the collection, flies them in and counts the label up.
  Routine CollectPieceWeapon(int skin, int piece);
  Routine BonusPieceWeapon(int skin, int piece);
  void OnUpdatePieceWeaponAnimation(int piece, int totalCollection);
  /// Forgets the pieces count, as at every opening.
  void ResetPieces();

  Ref<Object> m_spin;
  Ref<Object> m_buttonSpin;
  Ref<Object> m_buttonSpinAds;
  Ref<Rect> m_arrow;
  Ref<Object> m_result;
  Ref<Label> m_textResult;
  Ref<Object> m_buttonX2Reward;
  Ref<Object> m_buttonNoThanks;
  Ref<Object> m_buttonBack;
  Ref<Object> m_pieceWeapon;
  Ref<Object> m_itemPuzzleWeapon;
  Ref<Object> m_completePuzzleWeapon;
  Ref<Label> m_textCoin;
  Ref<Label> m_textHeart;
  Ref<Label> m_textPieceWeapon;

  std::vector<int> m_weaponPieces;
  bool m_spining = false;
  bool m_buttonSpinActive = true;
  Ref<Object> m_soundSpin;
  Tween m_pieceWeaponTween;
  int m_currentPieceWeapons = 0;

 private:
  static constexpr float kPieceWait = 0.2f;
  static constexpr float kPieceInterval = 0.1f;
  static constexpr float kPieceAppear = 0.2f;
  static constexpr float kPieceFlight = 0.8f;
  static constexpr float kPieceLand = 0.5f;
  static constexpr float kPieceStartScale = 2;
  static constexpr float kPieceLandScale = 1.5f;
  static constexpr float kPieceAfter = 1;
  static constexpr float kCountSeconds = 1;
  static constexpr Vec2 kPieceBend{1, 1};  // world units from the icon, so the pieces arc up and right
  static constexpr const char* kPieceClip = "PieceWeapon_MoveIn";

  Tween Timed(Tween tween) const { return m_realTime ? tween.InRealTime() : tween; }

  bool m_realTime = false;
  Tween m_turn;
};
