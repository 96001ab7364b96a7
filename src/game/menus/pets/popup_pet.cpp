/*
 * Runs a popup with two lists, skills and skins, where the selected item drives a details panel,
 * the action buttons and an animated preview. Items are tied to the model by their object names,
 * which hold numbers. Clicks change the selection here, while choosing and unlocking go through
 * MainController, whose skill and skin events redraw the marks from MainModel. With nothing
 * selected, the preview falls back to the skin and skill in use. Showing the popup restarts a loop
 * that polls the mined coins until the box is full; hiding it stops the routines and clears both
 * selections.
 */
#include "game/menus/pets/popup_pet.h"

#include <algorithm>
#include <charconv>

#include "engine/scene/templates.h"
#include "engine/ui/rect.h"
#include "game/core/game_constant.h"
#include "game/core/game_extension.h"
#include "game/core/game_utils.h"
#include "game/core/hubs/main_controller.h"
#include "game/core/main_model.h"
#include "game/menus/store/shop_kit.h"

REGISTER_COMPONENT(PopupPet);

namespace {
constexpr const char* kContent = "scroll/Viewport/Content";
constexpr const char* kTemplate = "scroll/Viewport/item";
constexpr const char* kInUse = "selected";
constexpr const char* kLock = "lock";
constexpr const char* kSpine = "spine";
constexpr const char* kMiningCoin = "info/text-mining-coin";
constexpr const char* kTime = "info/text-time";
constexpr const char* kUnlock = "button-unlock";
constexpr const char* kUnlockCount = "button-unlock/text-time";
constexpr const char* kSelect = "button-select";
constexpr const char* kTitle = "text-title";
constexpr const char* kDescription = "text-description";
constexpr const char* kFly = "fly";
constexpr const char* kMagnet = "_magnet";
constexpr const char* kHeart = "_heart";

bool Holds(const std::vector<int>& list, int value) { return std::ranges::find(list, value) != list.end(); }

// Reads the id at the start of an object's name: "12" gives 12. A name that does not start with a
// number leaves the result at 0, since from_chars does not touch the value on failure.
int NumberOf(const Object& item) {
  const std::string& name = item.Name();
  int number = 0;
  std::from_chars(name.data(), name.data() + name.size(), number);
  return number;
}

// A null parent or a path that leads nowhere is ignored, so an item may lack any of its marks.
void Show(Object* parent, std::string_view path, bool shown) {
  if (Object* child = parent ? parent->Find(path) : nullptr) child->SetActive(shown);
}

// Lists the content's children whose own active flag is set. A missing list or content gives an
// empty vector, so callers can loop without a check.
std::vector<Object*> ItemsOf(const Ref<Object>& list) {
  std::vector<Object*> items;
  Object* content = list ? list->Find(kContent) : nullptr;
  if (!content) return items;
  for (Object* child : content->Children()) {
    if (child->IsActiveSelf()) items.push_back(child);
  }
  return items;
}

// Skins are named by number in the skeleton. One that the rig does not hold is skipped, and the
// pet keeps its present look.
void SetPetSkin(SkeletonAnimation& spine, int skin) {
  const std::string name = std::to_string(skin);
  if (spine.Rig() && spine.Rig()->FindSkin(name)) GameExtension::SetSkin(spine, name);
}

}  // namespace

void PopupPet::Describe(Fields& f) {
  f.Required("m_textTotalCoin", m_textTotalCoin)
      .Required("m_textMiningCoin", m_textMiningCoin)
      .Required("m_petSpine", m_petSpine)
      .Required("m_skinContent", m_skinContent)
      .Required("m_skillContent", m_skillContent)
      .Required("m_skinSelected", m_skinSelected)
      .Required("m_skillSelected", m_skillSelected)
      .Required("m_tabSkill", m_tabSkill)
      .Required("m_boxCoin", m_boxCoin)
      .Action("TabSkillOnclick", &PopupPet::TabSkillOnclick)
      .Action("TabSkinOnclick", &PopupPet::TabSkinOnclick)
      .Action("SelectSkinOnclick", &PopupPet::SelectSkinOnclick)
      .Action("SelectSkillOnclick", &PopupPet::SelectSkillOnclick)
      .Action("UnlockSkinOnclick", &PopupPet::UnlockSkinOnclick)
      .Action("UnlockSkillOnclick", &PopupPet::UnlockSkillOnclick)
      .Action("ClaimCoinOnclick", &PopupPet::ClaimCoinOnclick)
      .Action("CloseOnclick", &PopupPet::CloseOnclick);
}

std::vector<Object*> PopupPet::SkinItems() const { return ItemsOf(m_skinContent); }
std::vector<Object*> PopupPet::SkillItems() const { return ItemsOf(m_skillContent); }

void PopupPet::OnCreate() {
  // Where the layout rests the box: its anchored position, which the shake moves away from.
  if (Rect* box = m_boxCoin->Get<Rect>()) m_boxCoinPos = box->AnchoredPosition();
  // The skill items are laid out in the popup; the skin items are made as the list is built.
  for (Object* item : SkillItems()) {
    // The handler holds a Ref instead of the raw loop pointer, and SkillItemOnclick ignores a null
    // item.
    Ref<Object> held = item;
    if (auto* toggle = item->Get<Toggle>()) {
      toggle->changedEvent.Subscribe(this, [this, held](bool on) { SkillItemOnclick(held.Get(), on); });
    }
  }
}

// The subscriptions come before UpdateCoin so that a coin event raised by that call already
// reaches the total label.
void PopupPet::OnEnable() {
  MainController::updateCoinEvent.Subscribe(this, &PopupPet::OnUpdateCoin);
  MainController::updateCoinFakeEvent.Subscribe(this, &PopupPet::OnUpdateCoin);
  MainController::updatePetSkillEvent.Subscribe(this, &PopupPet::OnUpdateSkill);
  MainController::updatePetSkinEvent.Subscribe(this, &PopupPet::OnUpdateSkin);
  MainController::UpdateCoin(0);
  MiningCoin();
  // The toggle is switched on quietly, so the tab's handler has to be called by hand on the next
  // line.
  m_tabSkill->SetOn(true, true);
  TabSkillOnclick(true);
  StartPreview();
}

void PopupPet::OnDisable() {
  MainController::updateCoinEvent.Unsubscribe(this);
  MainController::updateCoinFakeEvent.Unsubscribe(this);
  MainController::updatePetSkillEvent.Unsubscribe(this);
  MainController::updatePetSkinEvent.Unsubscribe(this);
  StopRoutines();
  // The shake loops without end, so it has to be killed here or it would outlive the showing.
  KillTweens(*m_boxCoin);
  // With both selections empty, the next showing starts from the skill in use instead of the last
  // one looked at.
  m_skinSelecting = nullptr;
  m_skillSelecting = nullptr;
}

// Mining

void PopupPet::MiningCoin() {
  m_mining.Stop();
  m_mining = Run(IMining());
}

// Refreshes the mined amount every tenth of a second while the popup is active. At the maximum the
// loop ends, and a claim starts it again through MiningCoin.
Routine PopupPet::IMining() {
  while (object().IsActive()) {
    const int mined = MainModel::petInfo.CalculateTotalCoin();
    m_textMiningCoin->SetText(GameUtils::CoinToString(mined));
    // The box goes back to its resting place before a shake can start, so the shake is centred on
    // the layout's position.
    ResetBox();
    if (mined >= GameConstant::MAX_PET_MINING) {
      ShakeBox();
      StopRoutines();
      co_return;
    }
    co_await Seconds(kMiningStep);
  }
}

void PopupPet::ResetBox() {
  if (Rect* box = m_boxCoin->Get<Rect>()) box->SetAnchoredPosition(m_boxCoinPos);
}

void PopupPet::ShakeBox() {
  // Minus one repeats the shake until KillTweens ends it, on a claim or when the popup is hidden.
  Animate(m_boxCoin).Shake({kShakeStrength, kShakeStrength}, kShakeSeconds, kShakeVibrato).SetLoops(-1);
}

void PopupPet::ClaimCoinOnclick() {
  ShopKit::Click();
  // The order matters: the claim comes before MiningCoin, whose loop reads the mined total afresh,
  // and the shake is killed before the box is reset, or it would move the box away again.
  MainController::ClaimPetCoin();
  KillTweens(*m_boxCoin);
  ResetBox();
  MiningCoin();
}

// Tabs

void PopupPet::TabSkillOnclick(bool on) {
  ShopKit::Show(m_skillContent, on);
  ShopKit::Show(m_skillSelected, on);
  if (!on) return;
  // A skin list still being built is stopped, so that it cannot select a skin after the player has
  // left that tab.
  m_skinTask.Stop();
  ShopKit::Click();
  m_skinSelecting = nullptr;
  RefreshSkills();
}

void PopupPet::TabSkinOnclick(bool on) {
  ShopKit::Show(m_skinContent, on);
  ShopKit::Show(m_skinSelected, on);
  if (!on) return;
  ShopKit::Click();
  // Without a selected skill the preview on this tab flies with the skill in use.
  m_skillSelecting = nullptr;
  // An earlier build is stopped before a new one starts; two running together would both fill the
  // same content.
  m_skinTask.Stop();
  m_skinTask = Run(ICreateSkins());
  StartPreview();
}

// Skills

void PopupPet::RefreshSkills() {
  const std::string target = m_skillSelecting ? m_skillSelecting->Name() : std::to_string(MainModel::currentPetSkill);
  const std::string inUse = std::to_string(MainModel::currentPetSkill);
  for (Object* item : SkillItems()) {
    if (item->Name() == target) {
      // Switched on quietly, so SkillItemOnclick does not run and no click or preview follows from
      // a redraw.
      if (auto* toggle = item->Get<Toggle>()) toggle->SetOn(true, true);
      ShowSkillDetails(*item);
    }
    Show(item, kInUse, item->Name() == inUse);
    Show(item, kLock, !Holds(MainModel::unlockPetSkills, NumberOf(*item)));
  }
}

// Makes the item the selection and fills the details. At most one button shows: unlock for a skill
// not owned, select for one owned but not in use, neither for the one in use.
void PopupPet::ShowSkillDetails(Object& item) {
  m_skillSelecting = &item;
  const PetSkillConfig& config = MainModel::petConfig.GetSkillConfig(NumberOf(item));
  Object* details = m_skillSelected.Get();
  ShopKit::SetText(details, kTitle, config.title);
  ShopKit::SetText(details, kDescription, config.description);
  const bool owned = Holds(MainModel::unlockPetSkills, config.id);
  Show(details, kUnlock, !owned);
  Show(details, kSelect, owned && config.id != MainModel::currentPetSkill);
  const PetAdsInfo* progress = MainModel::petInfo.GetInfo(config.id);
  // A skill with no recorded progress counts from zero: if its config asks for 3 videos, the
  // counter reads "0/3".
  const PetAdsInfo shown = progress ? *progress : PetAdsInfo{config.id, config.ads, 0};
  ShopKit::SetText(details, kUnlockCount, std::to_string(shown.current_ads) + "/" + std::to_string(shown.max_ads));
}

void PopupPet::SkillItemOnclick(Object* item, bool on) {
  // Ignores the toggle that goes off when another is picked, and a second pick of the item already
  // selected.
  if (!on || !item || item == m_skillSelecting.Get()) return;
  ShopKit::Click();
  ShowSkillDetails(*item);
  StartPreview();
}

// Skins

Routine PopupPet::ICreateSkins() {
  m_itemCreating = true;
  Object* content = m_skinContent->Find(kContent);
  Object* original = m_skinContent->Find(kTemplate);
  // The template lies beside the content, not inside it, so it survives the clearing and can be
  // copied below.
  if (content) content->DestroyChildren();
  Ref<Object> chosen;
  // A copy, because the loop pauses between items and must not depend on the model's list staying
  // unchanged across frames.
  const std::vector<PetSkinConfig> skins = MainModel::petConfig.skins;
  for (const PetSkinConfig& config : skins) {
    if (!content || !original) break;
    Object& item = Instantiate(*original, content);
    item.SetName(std::to_string(config.skin));
    item.SetActive(true);
    Ref<Object> held = &item;
    if (auto* toggle = item.Get<Toggle>()) {
      // Each copy starts off, whatever the template's state; the chosen one is switched on after
      // the loop.
      toggle->SetOn(false, true);
      toggle->changedEvent.Subscribe(this, [this, held](bool on) { SkinItemOnclick(held.Get(), on); });
    }
    LayOutSkin(item);
    // The first item stands in until the skin in use turns up. With skins 1, 2, 3 and 2 in use,
    // the choice goes from 1 to 2 and stays there; if none matches, it remains 1.
    if (!chosen || config.skin == MainModel::currentPetSkin) chosen = &item;
    co_await NextFrame();
  }
  if (!chosen) co_return;
  if (auto* toggle = chosen->Get<Toggle>()) toggle->SetOn(true, true);
  m_itemCreating = false;
  ShowSkinDetails(*chosen);
}

// Sets an item's marks and look from the model. It is used both when the item is built and when
// the skin event arrives, so it must give the same result when repeated.
void PopupPet::LayOutSkin(Object& item) {
  const int skin = NumberOf(item);
  Show(&item, kInUse, skin == MainModel::currentPetSkin);
  Show(&item, kLock, !Holds(MainModel::unlockPetSkins, skin));
  Object* spine = item.Find(kSpine);
  if (auto* look = spine ? spine->Get<SkeletonAnimation>() : nullptr) SetPetSkin(*look, skin);
}

// Makes the item the selection and shows its yield: 5 coins and a time of 10 read "+5" and "/10s".
// The buttons follow the same rule as for skills.
void PopupPet::ShowSkinDetails(Object& item) {
  m_skinSelecting = &item;
  const int skin = NumberOf(item);
  const PetSkinConfig& config = MainModel::petConfig.GetSkinInfo(skin);
  Object* details = m_skinSelected.Get();
  ShopKit::SetText(details, kMiningCoin, "+" + std::to_string(config.coin));
  ShopKit::SetText(details, kTime, "/" + std::to_string(config.time) + "s");
  const bool owned = Holds(MainModel::unlockPetSkins, skin);
  Show(details, kUnlock, !owned);
  Show(details, kSelect, owned && skin != MainModel::currentPetSkin);
}

void PopupPet::SkinItemOnclick(Object* item, bool on) {
  if (!on || !item || item == m_skinSelecting.Get() || m_itemCreating) return;
  ShopKit::Click();
  ShowSkinDetails(*item);
  StartPreview();
}

// Buttons

void PopupPet::SelectSkinOnclick() {
  ShopKit::Click();
  if (m_skinSelecting) MainController::ChangePetSkin(NumberOf(*m_skinSelecting));
}

void PopupPet::SelectSkillOnclick() {
  ShopKit::Click();
  if (m_skillSelecting) MainController::SelectPetSkill(NumberOf(*m_skillSelecting));
}

void PopupPet::UnlockSkinOnclick() {
  ShopKit::Click();
  if (!m_skinSelecting) return;
  // The number is taken now and carried by value, so a different selection made before the
  // callback runs does not change what is unlocked.
  const int skin = NumberOf(*m_skinSelecting);
  ShopKit::WithVideo([skin] { MainController::UnlockPetSkin(skin); });
}

void PopupPet::UnlockSkillOnclick() {
  ShopKit::Click();
  if (!m_skillSelecting) return;
  // Taken by value for the same reason as in UnlockSkinOnclick.
  const int skill = NumberOf(*m_skillSelecting);
  ShopKit::WithVideo([skill] { MainController::UnlockPetSkill(skill); });
}

void PopupPet::CloseOnclick() {
  ShopKit::Click();
  MainController::ClosePopup(PopupType::Pet);
}

// Hub events

void PopupPet::OnUpdateCoin(int coin) { m_textTotalCoin->SetText(GameUtils::CoinToString(coin)); }

void PopupPet::OnUpdateSkill() {
  RefreshSkills();
  StartPreview();
}

void PopupPet::OnUpdateSkin() {
  // With the skin list hidden there is nothing to redraw, as opening its tab builds the items anew
  // from the model.
  if (!ShopKit::Shown(m_skinContent)) return;
  for (Object* item : SkinItems()) LayOutSkin(*item);
  // The details are redrawn too, because the unlock and select buttons depend on what is now owned
  // and in use.
  if (m_skinSelecting) ShowSkinDetails(*m_skinSelecting);
}

// Preview

void PopupPet::StartPreview() { Run(IPreview()); }

// Waits a frame and only then reads the selection, so changes made later in the same frame still
// count.
Routine PopupPet::IPreview() {
  co_await NextFrame();
  const int skin = m_skinSelecting ? NumberOf(*m_skinSelecting) : MainModel::currentPetSkin;
  const int skill = m_skillSelecting ? NumberOf(*m_skillSelecting) : MainModel::currentPetSkill;
  SetPetSkin(*m_petSpine, skin);
  // The skill picks the clip: Magnet gives "fly_magnet", Heart gives "fly_heart", and other skills
  // the plain "fly". The clip loops on track 0.
  std::string clip = kFly;
  if (skill == static_cast<int>(PetSkill::Heart)) clip += kHeart;
  if (skill == static_cast<int>(PetSkill::Magnet)) clip += kMagnet;
  m_petSpine->SetAnimation(0, clip, true);
}
