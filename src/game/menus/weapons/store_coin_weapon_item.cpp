/*
 * Shows one weapon that is earned by collecting pieces, with its progress, lock and Get button.
 * Init works out the whole look from the model and runs again when another weapon is unlocked, as
 * that can change whether this one may be collected. Taps on the cell and on Get are passed to the
 * tab above it, while GetCollection and Unlock only change what is seen.
 */
#include "game/menus/weapons/store_coin_weapon_item.h"

#include <algorithm>

#include "game/core/config_assets.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/main_model.h"
#include "game/menus/store/shop_kit.h"
#include "game/menus/weapons/tab_store_coin_weapons.h"

REGISTER_COMPONENT(StoreCoinWeaponItem);

namespace {
bool Owned(int weapon) { return std::ranges::find(MainModel::unlockWeapons, weapon) != MainModel::unlockWeapons.end(); }

// Without a ConfigLoader the answer is no, and the cell shows its lock.
bool CanUnlock(const CoinWeaponConfig& config) {
  return ConfigLoader::instance && ConfigLoader::instance->weaponOrder.CanUnlock(config.id, config.name);
}

}  // namespace

void StoreCoinWeaponItem::Describe(Fields& f) {
  f.Required("m_avatar", m_avatar)
      .Required("m_check", m_check)
      .Required("m_notice", m_notice)
      .Required("m_buttonGet", m_buttonGet)
      .Required("m_boardCollection", m_boardCollection)
      .Required("m_textCollection", m_textCollection)
      .Required("m_lockIcon", m_lockIcon)
      .Action("OnClick", &StoreCoinWeaponItem::OnClick)
      .Action("GetOnclick", &StoreCoinWeaponItem::GetOnclick);
}

void StoreCoinWeaponItem::OnCreate() {
  // Subscribed at creation and not in Init, because OnUnlock calls Init and would add a
  // subscription each time.
  GameController::unlockWeaponEvent.Subscribe(this, &StoreCoinWeaponItem::OnUnlock);
}

void StoreCoinWeaponItem::Init(const CoinWeaponConfig& weapon, bool selected, bool unlock) {
  // Settled first, as both the lock and `ready` depend on it; it is also kept for IsCollection.
  canCollection = CanUnlock(weapon);
  ShopKit::Show(m_lockIcon, !canCollection);
  config = weapon;
  const int pieces = MainModel::GetCollectionPieceSkin(config.skin);
  // With 10 pieces needed, 10 or more make it ready and 9 do not. A weapon with a collection of 0
  // is never ready, so its 0 pieces do not count as complete.
  const bool ready = !unlock && config.collection > 0 && pieces >= config.collection && canCollection;
  SetCheck(selected);
  const GameConfigObject* games = ShopKit::Games();
  m_avatar->SetSprite(games ? games->GetWeaponAvatar(config.skin) : nullptr, true);
  const float level = unlock ? ShopKit::kOwnedBrightness : ShopKit::kLockedBrightness;
  m_avatar->color = {level, level, level, 1};
  ShopKit::Show(m_boardCollection, !unlock && config.collection > 0);
  // Only the count held is coloured: 7 of 10 gives a 7 in the kShort colour followed by a plain
  // "/10".
  m_textCollection->SetText(std::string("<color=") + (ready ? kReady : kShort) + ">" + std::to_string(pieces) +
                            "</color>/" + std::to_string(config.collection));
  ShopKit::Show(m_notice, ready);
  // GetCollection shrinks the button to 0, so a reused cell must get its full scale back before
  // the button can be seen.
  m_buttonGet->SetLocalScale(1);
  m_buttonGet->SetActive(ready);
}

void StoreCoinWeaponItem::Unlock() {
  ShopKit::Show(m_boardCollection, false);
  ShopKit::Show(m_notice, false);
  m_avatar->color = kWhite;
}

// Reads ownership and pieces again instead of trusting what Init drew, since both may have changed
// since then; only `canCollection` is remembered.
bool StoreCoinWeaponItem::IsCollection() const {
  return !Owned(config.skin) && config.collection > 0 &&
         MainModel::GetCollectionPieceSkin(config.skin) >= config.collection && canCollection;
}

void StoreCoinWeaponItem::GetCollection() {
  // The button may be gone when the animation ends, so the callback tests its own Ref.
  Ref<Object> button = m_buttonGet;
  Animate(m_buttonGet).Scale(0, kShrinkSeconds).OnComplete([button] {
    if (button) button->SetActive(false);
  });
}

void StoreCoinWeaponItem::SetCheck(bool shown) { ShopKit::Show(m_check, shown); }

void StoreCoinWeaponItem::OnUnlock(int id) {
  // The weapon just unlocked leaves its own cell alone; every other cell that hears the event is
  // redrawn with its check off.
  if (id == config.id) return;
  Init(config, false, Owned(config.skin));
}

void StoreCoinWeaponItem::OnClick() {
  if (auto* tab = object().GetInParents<TabStoreCoinWeapons>()) tab->ItemOnclick(this);
}

// Passes the cell to the tab and changes nothing itself; without such a tab above it the press is
// ignored.
void StoreCoinWeaponItem::GetOnclick() {
  if (auto* tab = object().GetInParents<TabStoreCoinWeapons>()) tab->GetWeaponOnclick(this);
}
