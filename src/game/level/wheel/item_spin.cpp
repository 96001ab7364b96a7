/*
 * Gives a wheel sector its weapon id and picture, then draws and labels its pieces, such as X2.
 */
#include "game/level/wheel/item_spin.h"

#include "engine/core/random.h"
#include "game/core/config_assets.h"
#include "game/level/wheel/widgets.h"

REGISTER_COMPONENT(ItemSpin);

void ItemSpin::Initialized(int skin) {
  config = skin;
  if (ConfigLoader::instance) Widgets::SetSprite(m_iconWeapon, ConfigLoader::instance->games.GetWeaponAvatar(skin));
  RandomPieceWeapon();
}

void ItemSpin::RandomPieceWeapon() {
  // The upper bound is excluded, so the + 1 makes 2 possible.
  pieceWeapon = Random::Int(kFewestPieces, kMostPieces + 1);
  Widgets::SetText(m_textPuzzle, "X" + std::to_string(pieceWeapon));
}
