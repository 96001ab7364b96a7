/*
 * Lights a filter button on a click and passes its nameTab to GameController. Each button listens
 * to the tab event and goes dark when the name it brings is not its own.
 */
#include "game/menus/weapons/weapon_tab_ui.h"

#include "game/core/hubs/game_controller.h"
#include "game/menus/store/shop_kit.h"
#include "game/menus/weapons/tab_store_coin_weapons.h"

REGISTER_COMPONENT(WeaponTabUI);

void WeaponTabUI::OnCreate() {
  image = Get<Image>();
  GameController::selectWeaponTabEvent.Subscribe(this, &WeaponTabUI::OnSelect);
}

void WeaponTabUI::OnClick() {
  ShopKit::Click();
  if (image) image->SetSprite(spriteOn);
  GameController::SelectWeaponTab(nameTab);
}

// A matching name changes nothing here, as OnClick lights the button itself.
void WeaponTabUI::OnSelect(const std::string& name) {
  if (name != nameTab && image) image->SetSprite(spriteOff);
}

void WeaponTabUI::OnDisable() {
  // The popup reopens on the full list, with "all" lit.
  if (image) image->SetSprite(nameTab == TabStoreCoinWeapons::kAll ? spriteOn : spriteOff);
}

bool WeaponTabUI::Lit() const { return image && image->sprite == spriteOn; }
