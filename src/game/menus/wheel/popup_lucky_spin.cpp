/*
 * Runs the lucky wheel popup from the spin to the payout and switches between the normal and the
 * mega slots. SpinComplete finds the slot at the arrow and shows its result. Coins and hearts then
 * wait in m_collectionReward, and mega pieces in m_itemSpin, until GotOnclick or X2RewardOnclick
 * collects them; a weapon is handed over at once. Both handlers finish by letting
 * UpdateMegaRewards compare the spin count with the wheel on show. m_isMegaSpin tells which set of
 * slots, prizes and tracking applies.
 */
#include "game/menus/wheel/popup_lucky_spin.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/random.h"
#include "game/core/config_assets.h"
#include "game/core/game_utils.h"
#include "game/core/hubs/main_controller.h"
#include "game/core/main_model.h"
#include "game/core/tracking_manager.h"
#include "game/level/wheel/widgets.h"
#include "game/online/ads_manager.h"

REGISTER_COMPONENT(PopupLuckySpin);

namespace {
constexpr const char* kImpressionMega = "IMPRESSION_OPEN_MEGA_SPIN";
constexpr const char* kIconHeart = "icon-heart";
constexpr const char* kIconCoin = "icon-coin";
constexpr const char* kIconCoinHeart = "icon-coin-heart";
constexpr const char* kIconPuzzle = "icon-puzzle";
constexpr const char* kPieceText = "icon-puzzle/text-piece";
constexpr const char* kSkin = "skin";
constexpr const char* kIconSkin = "skin/icon-skin";
constexpr const char* kWeaponSlot = "10";

/// A slot's prize on the normal wheel: coins, hearts, the result's icon and text.
struct Prize {
  int coins;
  int hearts;
  const char* icon;
  const char* text;
};

// Keyed by the object names of the normal slots. The text repeats the amounts by hand, so a
// changed prize needs both edited: "6" pays 500 coins and 2 hearts and says so. The weapon slot
// has no entry because ShowResult handles it before looking here.
const std::map<std::string, Prize, std::less<>>& Prizes() {
  static const std::map<std::string, Prize, std::less<>> prizes = {
      {"1", {100, 0, kIconCoin, "YOU GOT\n+100 COINS"}},
      {"5", {100, 0, kIconCoin, "YOU GOT\n+100 COINS"}},
      {"9", {100, 0, kIconCoin, "YOU GOT\n+100 COINS"}},
      {"2", {0, 1, kIconHeart, "YOU GOT\n+1 HEART"}},
      {"8", {0, 1, kIconHeart, "YOU GOT\n+1 HEART"}},
      {"3", {200, 0, kIconCoin, "YOU GOT\n+200 COINS"}},
      {"4", {0, 2, kIconHeart, "YOU GOT\n+2 HEARTS"}},
      {"6", {500, 2, kIconCoinHeart, "YOU GOT\n+500 COINS\n+2 HEARTS"}},
      {"7", {500, 0, kIconCoin, "YOU GOT\n+500 COINS"}},
  };
  return prizes;
}

// Counts of 0, 1 and 2 read "0/2", "1/2" and "0/2". The 2 here has to change together with
// kMegaEvery.
std::string MegaText() { return std::to_string(MainModel::currentMegaSpin % 2) + "/2"; }

}  // namespace

void PopupLuckySpin::Describe(Fields& f) {
  DescribeWheel(f);
  f.Required("m_rewards", m_rewards)
      .Required("m_megaRewards", m_megaRewards)
      .Required("m_buttonGot", m_buttonGot)
      .Required("m_effectHitReward", m_effectHitReward)
      .Required("m_coins", m_coins)
      .Required("m_lives", m_lives)
      .Required("m_textValueSpin", m_textValueSpin)
      .Required("m_animationMega", m_animationMega)
      .Required("m_avatar", m_avatar)
      .Action("SpinOnclick", &PopupLuckySpin::SpinOnclick)
      .Action("SpinAdsOnclick", &PopupLuckySpin::SpinAdsOnclick)
      .Action("X2RewardOnclick", &PopupLuckySpin::X2RewardOnclick)
      .Action("GotOnclick", &PopupLuckySpin::GotOnclick)
      .Action("CloseOnclick", &PopupLuckySpin::CloseOnclick)
      .Action("Close", &PopupLuckySpin::Close);
}

void PopupLuckySpin::OnEnable() {
  MainController::updateSpinEvent.Subscribe(this, &PopupLuckySpin::OnUpdateSpin);
  MainController::doLuckySpinEvent.Subscribe(this, &PopupLuckySpin::OnSpin);
  // The flags are reset at each opening; an m_spining left true would make Spin return at once.
  m_spining = false;
  m_buttonSpinActive = true;
  m_isComplete = false;
  m_isMegaSpin = false;
  m_spin->SetLocalRotation(0);
  Widgets::Show(m_result, false);
  SetSpinInteractable(true);
  m_coinFigure.Bind(*this, m_textCoin);
  m_heartFigure.Bind(*this, m_textHeart);
  ResetPieces();
  m_coinFigure.Hold(MainModel::totalCoin);
  m_heartFigure.Hold(MainModel::totalHeart);
  Widgets::Show(m_buttonBack, true);
  OnUpdateSpin();
  m_coinFigure.Write(MainModel::totalCoin);
  MainController::updateCoinEvent.Subscribe(this, &PopupLuckySpin::OnUpdateCoin);
  MainController::updateCoinFakeEvent.Subscribe(this, &PopupLuckySpin::OnUpdateCoinAnimation);
  m_heartFigure.Write(MainModel::totalHeart);
  MainController::updateHeartEvent.Subscribe(this, &PopupLuckySpin::OnUpdateHeart);
  MainController::updateHeartFakeEvent.Subscribe(this, &PopupLuckySpin::OnUpdateHeartAnimation);
  if (ConfigLoader::instance)
    m_avatar->SetSprite(ConfigLoader::instance->games.GetPlayerAvatar(MainModel::currentSkin()));
  OnInitRewards();
}

void PopupLuckySpin::OnDisable() {
  // These two events share one type and fit in a list; the others carry arguments and are
  // unsubscribed one by one.
  for (auto* event : {&MainController::updateSpinEvent, &MainController::doLuckySpinEvent}) event->Unsubscribe(this);
  MainController::updateCoinEvent.Unsubscribe(this);
  MainController::updateCoinFakeEvent.Unsubscribe(this);
  MainController::updateHeartEvent.Unsubscribe(this);
  MainController::updateHeartFakeEvent.Unsubscribe(this);
  StopRoutines();
  if (m_isComplete && m_isMegaSpin) {
    // A mega wheel left unspun is lost with the popup.
    MainModel::ClearMegaSpin();
    ShowMegaCounter();
  }
}

void PopupLuckySpin::OnInitRewards() {
  Widgets::SetText(m_textValueSpin, MegaText());
  // Sizes are set directly, without tweens, so the popup opens on the normal slots even if it was
  // closed with the mega wheel up or halfway through a swap.
  for (Rect* slot : m_megaRewards) {
    if (slot) slot->object().SetLocalScale(0);
  }
  for (Rect* slot : m_rewards) {
    if (!slot) continue;
    slot->object().SetActive(true);
    slot->object().SetLocalScale(1);
  }
  ShowMegaCounter();
}

void PopupLuckySpin::ShowMegaCounter() {
  m_animationMega->SetActive(false);
  m_animationMega->SetLocalScale(1);
  m_textValueSpin->object().SetActive(true);
}

void PopupLuckySpin::OnUpdateSpin() { ShowSpinButtons(MainModel::spinQuatity > 0); }

void PopupLuckySpin::SpinOnclick() {
  Widgets::Click();
  // CloseOnclick reads this flag and leaves out the button's move-down clip once a spin has been
  // asked for.
  m_buttonSpinActive = false;
  Spin();
}

void PopupLuckySpin::SpinAdsOnclick() {
  Widgets::Click();
  m_buttonSpinActive = false;
  if (!AdsManager::api) return;
  Ref<PopupLuckySpin> self = this;
  AdsManager::api->ShowVideoReward([self] {
    // Read before DoLuckySpin, so that nothing the call sets off can change which wheel is
    // tracked.
    const bool mega = self && self->m_isMegaSpin;
    MainController::DoLuckySpin();
    if (mega) {
      TrackingManager::WatchAdMegaSpin();
    } else {
      TrackingManager::LuckySpin();
    }
  });
}

void PopupLuckySpin::Spin() {
  if (m_spining) return;
  if (m_isMegaSpin) TrackingManager::ImpressionButton(kImpressionMega);
  StartSpin(Clips(), kSpinClip, [this] { SpinComplete(); });
}

void PopupLuckySpin::SpinComplete() {
  m_spining = false;
  m_isComplete = true;
  SetSpinInteractable(true);
  // Weapon and mega results leave this pair alone, so without the reset they could pay out coins
  // and hearts left from an earlier spin.
  m_collectionReward = {0, 0};
  MainController::UpdateSpin(-1);
  // Only normal spins count toward the mega wheel. The second one makes the count 2, and the wheel
  // changes when its prize is collected.
  if (!m_isMegaSpin) MainModel::UpdateMegaSpin(1);
  const std::vector<Ref<Rect>>& slots = m_isMegaSpin ? m_megaRewards : m_rewards;
  const int slot = PickSlot(slots, *m_arrow);
  if (slot < 0 || !slots[slot]) return;
  if (m_isMegaSpin) {
    // Kept after the result is shown, because the collect handlers read the weapon and the number
    // of pieces from it.
    m_itemSpin = slots[slot]->Get<ItemSpin>();
    if (m_itemSpin) ShowResult(*m_itemSpin);
  } else {
    // The object's name is the prize key, so renaming a slot in the scene changes what it pays.
    m_reward = slots[slot]->object().Name();
    ShowResult(m_reward);
  }
}

namespace {

/// What both results show first.
void ShowResultFrame(Object* result, Object* effect, Object* x2, Object* noThanks, Object* got) {
  SoundManager::PlaySound(GameConstant::AUDIO_SPIN_WIN, false);
  Widgets::Show(result, true);
  Widgets::Show(effect, true);
  if (result) {
    // The same result object serves each spin, so the icons of the previous prize are hidden
    // before the new one is shown.
    for (const char* icon : {kIconHeart, kIconCoin, kIconCoinHeart, kIconPuzzle, kSkin}) {
      Widgets::Show(result->Find(icon), false);
    }
  }
  Widgets::Show(x2, true);
  Widgets::Show(noThanks, true);
  Widgets::Show(got, false);
}

}  // namespace

void PopupLuckySpin::ShowResult(const std::string& slot) {
  ShowResultFrame(m_result, m_effectHitReward, m_buttonX2Reward, m_buttonNoThanks, m_buttonGot);
  if (slot == kWeaponSlot) {
    // A weapon cannot be doubled, so the pair of buttons shown by ShowResultFrame gives way to the
    // single Got button.
    Widgets::Show(m_buttonX2Reward, false);
    Widgets::Show(m_buttonNoThanks, false);
    Widgets::Show(m_buttonGot, true);
    const int weapon = GetRandomWeapon();
    Widgets::Show(m_result->Find(kSkin), true);
    if (ConfigLoader::instance) {
      Widgets::SetSprite(Widgets::ImageAt(m_result, kIconSkin), ConfigLoader::instance->games.GetWeaponAvatar(weapon));
    }
    Widgets::SetText(m_textResult, "");
    // The weapon is given here at a price of 0, before any button is pressed. The pending pair
    // stays {0, 0}, so GotOnclick adds nothing to it.
    MainController::BuyCoinWeapon(0, weapon);
    return;
  }
  const auto prize = Prizes().find(slot);
  if (prize == Prizes().end()) {
    Widgets::SetText(m_textResult, "");
    return;
  }
  Widgets::Show(m_result->Find(prize->second.icon), true);
  Widgets::SetText(m_textResult, prize->second.text);
  // Only noted here and paid by the buttons: slot "6" leaves {500, 2} waiting.
  m_collectionReward = {prize->second.coins, prize->second.hearts};
}

void PopupLuckySpin::ShowResult(ItemSpin& item) {
  ShowResultFrame(m_result, m_effectHitReward, m_buttonX2Reward, m_buttonNoThanks, m_buttonGot);
  Widgets::Show(m_result->Find(kSkin), true);
  Widgets::Show(m_result->Find(kIconPuzzle), true);
  if (ConfigLoader::instance) {
    Widgets::SetSprite(Widgets::ImageAt(m_result, kIconSkin),
                       ConfigLoader::instance->games.GetWeaponAvatar(item.config));
  }
  // Three pieces read "X3". They are not added to m_collectionReward, which holds coins and hearts
  // only.
  Widgets::SetText(Widgets::LabelAt(m_result, kPieceText), "X" + std::to_string(item.pieceWeapon));
  Widgets::SetText(m_textResult, "");
}

int PopupLuckySpin::GetRandomWeapon() {
  std::vector<int> missing;
  for (int weapon : WEAPON_REWARD) {
    if (std::ranges::find(MainModel::unlockWeapons, weapon) == MainModel::unlockWeapons.end())
      missing.push_back(weapon);
  }
  // With 17 and 5 owned, the pick is among 11, 13, 4 and 12. With all six owned the result is 17,
  // which keeps Random::Pick away from an empty list.
  return missing.empty() ? WEAPON_REWARD.front() : Random::Pick(missing);
}

void PopupLuckySpin::GotOnclick() {
  Widgets::Click();
  ActiveButtonSpin();
  if (m_isMegaSpin) {
    // Cleared before UpdateMegaRewards runs below: while the count is still due, that call leaves
    // the mega wheel up.
    MainModel::ClearMegaSpin();
    if (m_itemSpin) Run(CollectPieceWeapon(m_itemSpin->config, m_itemSpin->pieceWeapon));
  } else {
    Widgets::Show(m_result, false);
    Widgets::Show(m_buttonBack, true);
  }
  UpdateMegaRewards();
  Run(CollectCoin(m_collectionReward.first));
  Run(CollectHeart(m_collectionReward.second));
  // The routines have already received their amounts by value, so emptying the pair costs nothing
  // and a second press pays nothing.
  m_collectionReward = {0, 0};
}

void PopupLuckySpin::X2RewardOnclick() {
  Widgets::Click();
  if (!AdsManager::api) return;
  Ref<PopupLuckySpin> self = this;
  // The kind of wheel is fixed at the click and carried through the video.
  const bool mega = m_isMegaSpin;
  AdsManager::api->ShowVideoReward([self, mega] {
    if (!self) return;
    PopupLuckySpin& wheel = *self;
    if (mega) {
      wheel.ActiveButtonSpin();
      wheel.UpdateMegaRewards();
      if (wheel.m_itemSpin) {
        wheel.Run(wheel.CollectPieceWeapon(wheel.m_itemSpin->config, 2 * wheel.m_itemSpin->pieceWeapon));
      }
      TrackingManager::WatchAdMegaSpinX2();
      return;
    }
    const auto [coins, hearts] = wheel.m_collectionReward;
    // Emptied before the payout so that the same prize cannot be collected again. A pending {500,
    // 2} is paid below as 1000 coins and 4 hearts.
    wheel.m_collectionReward = {0, 0};
    Widgets::Show(wheel.m_result, false);
    Widgets::Show(wheel.m_buttonBack, true);
    wheel.ActiveButtonSpin();
    wheel.UpdateMegaRewards();
    wheel.Run(wheel.CollectCoin(2 * coins));
    wheel.Run(wheel.CollectHeart(2 * hearts));
    TrackingManager::LuckySpinX2();
  });
}

void PopupLuckySpin::ActiveButtonSpin() {
  PlayClip(Clips(), kComplete);
  Widgets::SetText(m_textValueSpin, MegaText());
}

void PopupLuckySpin::SwapSlots(const std::vector<Ref<Rect>>& out, const std::vector<Ref<Rect>>& in) {
  for (Rect* slot : out) {
    if (slot) Animate(slot->object()).Scale(0, kSwapSeconds).InRealTime();
  }
  for (std::size_t i = 0; i < in.size() && i < m_rewards.size(); ++i) {
    if (!in[i]) continue;
    Object& slot = in[i]->object();
    slot.SetActive(true);
    // Starts at zero, otherwise the slot would show at full size during the delay before its
    // tween.
    slot.SetLocalScale(0);
    // The delay grows with the index: slot 0 starts after 0.2 s and slot 4 after 0.26 s, each
    // growing for 0.25 s.
    Animate(slot).Scale(1, kSwapSeconds).SetDelay(kSwapDelay + kSwapStagger * static_cast<float>(i)).InRealTime();
  }
}

void PopupLuckySpin::UpdateMegaRewards() {
  // Zero is divisible by kMegaEvery too, so it is ruled out separately: 0 and 1 are not due, 2 is.
  // The branches also test m_isMegaSpin, so a repeated call does not restart the swap.
  const bool due = MainModel::currentMegaSpin % kMegaEvery == 0 && MainModel::currentMegaSpin > 0;
  if (due && !m_isMegaSpin) {
    m_isMegaSpin = true;
    Widgets::Show(m_animationMega, true);
    m_textValueSpin->object().SetActive(false);
    // The sectors get their weapons before SwapSlots makes them visible.
    InitializedPieceSkin();
    SwapSlots(m_rewards, m_megaRewards);
  } else if (!due && m_isMegaSpin) {
    m_isMegaSpin = false;
    ShowMegaCounter();
    SwapSlots(m_megaRewards, m_rewards);
  }
}

void PopupLuckySpin::InitializedPieceSkin() {
  m_weaponPieces = RandomWeaponPiece(m_megaRewards.size());
  const auto& weapons = MainModel::storeConfig.coin_weapons;
  for (std::size_t i = 0; i < m_megaRewards.size() && i < m_weaponPieces.size(); ++i) {
    ItemSpin* item = m_megaRewards[i] ? m_megaRewards[i]->Get<ItemSpin>() : nullptr;
    // m_weaponPieces holds positions in the coin_weapons table, not skins, hence the lookup. If
    // fewer were drawn than there are sectors, the rest are left as they are.
    if (item) item->Initialized(weapons[m_weaponPieces[i]].skin);
  }
}

Routine PopupLuckySpin::CollectWith(Object* shown, const char* clip) {
  Widgets::Show(shown, true);
  ClipPlayer* player = shown ? shown->Get<ClipPlayer>() : nullptr;
  // Without a player, or if the clip does not start, the wait below ends at once and the object is
  // hidden again.
  PlayClip(player, clip);
  while (player && player->IsPlaying(clip)) co_await NextFrame();
  Widgets::Show(shown, false);
}

Routine PopupLuckySpin::CollectCoin(int coin) {
  if (coin < 1) co_return;
  // Credited before the wait, so closing the popup during the clip stops the animation but does
  // not take back the coins. CollectHeart keeps the same order.
  MainController::BonusCoin(coin);
  co_await CollectWith(m_coins, kCoinClip);
}

Routine PopupLuckySpin::CollectHeart(int heart) {
  if (heart < 1) co_return;
  MainController::BonusHeart(heart);
  co_await CollectWith(m_lives, kLivesClip);
}

void PopupLuckySpin::OnUpdateCoin(int) { m_coinFigure.Write(MainModel::totalCoin); }

void PopupLuckySpin::OnUpdateCoinAnimation(int coin) { m_coinFigure.RollTo(coin); }

void PopupLuckySpin::OnUpdateHeart(int total, std::optional<Vec2>) { m_heartFigure.Write(total); }

void PopupLuckySpin::OnUpdateHeartAnimation(int heart) { m_heartFigure.RollTo(heart); }

void PopupLuckySpin::CloseOnclick() {
  Widgets::Click();
  StopTurn();
  if (m_soundSpin) m_soundSpin->Destroy();
  // The button moves down only if no spin is running or has been asked for, and only the one on
  // show plays the clip.
  if (!m_spining && m_buttonSpinActive) {
    for (Object* button : {m_buttonSpin.Get(), m_buttonSpinAds.Get()}) {
      if (button && button->IsActiveSelf()) PlayClip(button->Get<ClipPlayer>(), kButtonDown);
    }
  }
  if (Clips() && Clips()->Has(kClose)) {
    PlayClip(Clips(), kClose);
  } else {
    // Close otherwise comes at the end of the closing clip; without that clip it has to be called
    // here or the popup would stay open.
    Close();
  }
}

void PopupLuckySpin::Close() { MainController::ClosePopup(PopupType::LuckySpin); }
