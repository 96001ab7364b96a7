#pragma once

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

/// One weapon sector of a lucky wheel: the weapon, its picture and the pieces it pays.
class ItemSpin : public Component {
 public:
  static constexpr int kFewestPieces = 1;
  static constexpr int kMostPieces = 2;

  void Describe(Fields& f) override {
    f("config", config)("pieceWeapon", pieceWeapon)
        .Required("m_iconWeapon", m_iconWeapon)
        .Required("m_textPuzzle", m_textPuzzle);
  }

  /// Shows the weapon and draws its pieces afresh.
  void Initialized(int skin);
  void RandomPieceWeapon();

  /// The weapon's id.
  int config = 0;
  int pieceWeapon = kFewestPieces;

 private:
  Ref<Image> m_iconWeapon;
  Ref<Label> m_textPuzzle;
};
