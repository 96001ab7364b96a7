/*
 * Draws the room from the stored choices and runs its editor. On start the owned and the applied
 * choices are read from the store into m_unlocked and m_selected, and the room is painted from
 * m_selected. In the editor, tapping a slot rebuilds the choice cells, and tapping a cell changes
 * only m_selected and the preview; the applied choice in the store changes when the select button
 * is pressed. Leaving reads m_selected from the store again. Slot buttons, cell templates and room
 * objects are found by object name, so those names must equal the slot names.
 */
#include "game/menus/room/theme_ui.h"

#include <algorithm>
#include <array>

#include "engine/platform/store.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "game/core/config_assets.h"
#include "game/core/game_utils.h"
#include "game/core/hubs/main_controller.h"
#include "game/core/main_model.h"
#include "game/core/remote_config.h"
#include "game/core/tracking_manager.h"
#include "game/menus/store/shop_kit.h"

REGISTER_COMPONENT(ThemeUI);

namespace {
constexpr const char* kNothing = "nothing";
constexpr const char* kCheck = "check";
constexpr const char* kNotice = "notice";
constexpr const char* kImage = "Image";
constexpr const char* kImageLeft = "Image-left";
constexpr const char* kImageRight = "Image-right";
constexpr const char* kCurtainLeft = "curtains-left";
constexpr const char* kCurtainRight = "curtains-right";
constexpr const char* kSelect = "button-select";
constexpr const char* kGet = "button-get";
constexpr const char* kBuy = "button-buy";
constexpr const char* kBuyText = "button-buy/text";

/// A choice is named by its part of the sheet: "ui/room/Tuong1" is "Tuong1".
std::string_view ChoiceName(const Sprite& sprite) {
  const std::string_view name = sprite.name;
  const std::size_t slash = name.rfind('/');
  return slash == std::string_view::npos ? name : name.substr(slash + 1);
}

Object* Named(const std::vector<Ref<Object>>& list, std::string_view name) {
  for (const Ref<Object>& object : list) {
    if (object && object->Name() == name) return object.Get();
  }
  return nullptr;
}

// A null parent or a missing child is passed over, so callers can hand in the result of a lookup
// unchecked.
void ShowChild(Object* parent, std::string_view path, bool shown) {
  if (Object* child = parent ? parent->Find(path) : nullptr) child->SetActive(shown);
}

/// A room picture or a cell's picture: transparent without a sprite.
void Paint(Object* object, const Sprite* sprite, bool nativeSize) {
  if (!object) return;
  // The object may carry either kind of picture. Alpha is set along with the sprite, so a slot
  // emptied earlier becomes visible again when it gets a picture.
  if (auto* renderer = object->Get<SpriteRenderer>()) {
    renderer->sprite = sprite;
    renderer->color.a = sprite ? 1.0f : 0.0f;
  }
  if (auto* image = object->Get<Image>()) {
    image->SetSprite(sprite, nativeSize && sprite);
    image->color.a = sprite ? 1.0f : 0.0f;
  }
}

}  // namespace

void ThemeUI::Describe(Fields& f) {
  f.ListensFromCreation();
  f("m_configText", m_configText)
      .Required("m_container", m_container)
      .Required("m_notice", m_notice)
      .Required("m_control", m_control)
      .Required("m_panelItems", m_panelItems)
      .Required("m_showItemArrow", m_showItemArrow)
      .Required("m_panelItemsDetail", m_panelItemsDetail)
      .Required("m_showItemDetailArrow", m_showItemDetailArrow)
      .Required("m_itemsDetailContent", m_itemsDetailContent)
      .Required("m_buttonNothing", m_buttonNothing)
      .Required("m_hideWhileEditing", m_hideWhileEditing)
      .Required("m_buttonDecor", m_buttonDecor)
      .Required("m_decoObjects", m_decoObjects)
      .Required("m_items", m_items)
      .Required("m_itemsTemplate", m_itemsTemplate)
      .Required("m_spritesBed", m_spritesBed)
      .Required("m_spritesWall", m_spritesWall)
      .Required("m_spritesCurtains", m_spritesCurtains)
      .Required("m_spritesDeco", m_spritesDeco)
      .Required("m_spritesDecoLeft", m_spritesDecoLeft)
      .Required("m_spritesDecoRight", m_spritesDecoRight)
      .Required("m_spritesPaint", m_spritesPaint)
      .Action("EditOnclick", &ThemeUI::EditOnclick)
      .Action("ExitOnclick", &ThemeUI::ExitOnclick)
      .Action("ItemOnclick", &ThemeUI::ItemOnclick)
      .Action("ItemDetailOnclick", &ThemeUI::ItemDetailOnclick)
      .Action("NoneOnclick", &ThemeUI::NoneOnclick)
      .Action("SelectDecoOnclick", &ThemeUI::SelectDecoOnclick)
      .Action("BuyDecoOnclick", &ThemeUI::BuyDecoOnclick)
      .Action("GetDecoOnclick", &ThemeUI::GetDecoOnclick)
      .Action("ShowItemOnclick", &ThemeUI::ShowItemOnclick)
      .Action("ShowPanelDetailOnclick", &ThemeUI::ShowPanelDetailOnclick);
}

// Life

void ThemeUI::OnCreate() {
  MainController::editThemeEvent.Subscribe(this, &ThemeUI::OnShow);
  MainController::unlockThemeEvent.Subscribe(this, &ThemeUI::OnUnlock);
  // Starts in the closed state. That branch reads none of the theme data, which is loaded only in
  // OnStart.
  OnShow(false);
  for (const Ref<Object>& item : m_items) {
    // The slot buttons are wired once here; the choice cells are wired in InitItemsSelected as
    // they are made.
    if (item) HearTaps(*item, true);
  }
}

void ThemeUI::HearTaps(Object& button, bool slot) {
  auto* press = button.Get<Button>();
  if (!press) return;
  // The handler keeps a Ref and tests it before use, since a cell is destroyed whenever the
  // choices are rebuilt.
  Ref<Object> held = &button;
  press->clickedEvent.Subscribe(this, [this, held, slot] {
    if (!held) return;
    slot ? ItemOnclick(held.Get()) : ItemDetailOnclick(held.Get());
  });
}

void ThemeUI::EditOnclick() {
  ShopKit::Click();
  MainController::EditTheme(true);
}

void ThemeUI::OnStart() {
  // A failed load is only logged: the room can still be drawn, as the choices come from the store
  // and the pictures from the sprite lists.
  if (!ConfigLoader::LoadTable(m_config, m_configText)) Log::Warning("the room's themes could not be read");
  LoadData();
  ResetSelectedData();
  // Must follow ResetSelectedData, because it paints what m_selected holds.
  ResetDecoObjects();
}

void ThemeUI::LoadData() {
  for (const std::string& slot : Slots()) {
    // With nothing stored, the bed starts with "Giuong1" owned, while a slot without a default
    // gets a list holding one empty name.
    m_unlocked[slot] = Split(Store::GetText(PREFIX_DATA_UNLOCK + slot, GetDecoDefault(slot)));
  }
}

void ThemeUI::ResetSelectedData() {
  for (const std::string& slot : Slots()) m_selected[slot] = Store::GetText(PREFIX_DATA + slot, GetDecoDefault(slot));
}

void ThemeUI::ResetDecoObjects() {
  for (const std::string& slot : Slots()) InitDecoObject(slot, m_selected[slot], true);
}

const std::vector<const Sprite*>& ThemeUI::SpritesOf(std::string_view slot) const {
  static const std::vector<const Sprite*> none;
  // In the order of Slots(), as SlotIndex is used to pick from it; a list out of place would offer
  // one slot's pictures in another.
  const std::array<const std::vector<const Sprite*>*, kSlotCount> lists = {
      &m_spritesWall,     &m_spritesBed,       &m_spritesCurtains, &m_spritesDeco,
      &m_spritesDecoLeft, &m_spritesDecoRight, &m_spritesPaint};
  const int index = SlotIndex(slot);
  return index < 0 ? none : *lists[index];
}

const Sprite* ThemeUI::GetSprite(std::string_view slot, std::string_view name) const {
  for (const Sprite* sprite : SpritesOf(slot)) {
    if (sprite && ChoiceName(*sprite) == name) return sprite;
  }
  return nullptr;
}

Object* ThemeUI::GetDecoObject(std::string_view slot) const { return Named(m_decoObjects, slot); }
Object* ThemeUI::GetItem(std::string_view slot) const { return Named(m_items, slot); }
Object* ThemeUI::GetItemTemplate(std::string_view slot) const { return Named(m_itemsTemplate, slot); }

const Sprite* ThemeUI::Drawn(const std::string& slot) const {
  Object* object = GetDecoObject(slot);
  if (!object) return nullptr;
  // The curtains are two child objects that are painted with the same sprite, so the left one
  // answers for both.
  if (slot == ITEM_CURTAINS) object = object->Find(kCurtainLeft);
  auto* renderer = object ? object->Get<SpriteRenderer>() : nullptr;
  if (renderer) return renderer->sprite;
  auto* image = object ? object->Get<Image>() : nullptr;
  return image ? image->sprite : nullptr;
}

// Paints one slot of the room. A name that matches no sprite, the empty one included, leaves the
// slot transparent. `reset` also stops running tweens and restores the scale; the preview passes
// false because it swaps the picture while the object is squashed flat and then grows it back
// itself.
void ThemeUI::InitDecoObject(const std::string& slot, const std::string& name, bool reset) {
  Object* object = GetDecoObject(slot);
  if (!object) return;
  const Sprite* sprite = GetSprite(slot, name);
  if (slot == ITEM_CURTAINS) {
    Paint(object->Find(kCurtainLeft), sprite, true);
    Paint(object->Find(kCurtainRight), sprite, true);
  } else {
    // The wall alone keeps the size it has in the scene; other pictures take the size of their
    // sprite.
    Paint(object, sprite, slot != ITEM_WALL);
  }
  if (reset) {
    KillTweens(*object);
    object->SetLocalScale(1);
  }
}

// Opening and closing

void ThemeUI::OnShow(bool show) {
  if (!show) {
    ShopKit::Show(m_container, false);
    ShopKit::Show(m_buttonDecor, RemoteConfig::showDecor);
    MainController::ShowMainUI();
    return;
  }
  ShopKit::Show(m_hideWhileEditing, false);
  ShopKit::Show(m_buttonDecor, false);
  ShopKit::Show(m_container, true);
  // Cleared before the panels are shown, because Slide returns at once when the flag already
  // equals the request.
  m_isShowPanelItems = false;
  m_isShowPanelDetail = false;
  ShowDetailPanel(true);
  ShowItemPanel(true);
  ResetSelectedData();
  // The slot selected last time stays selected when the editor is opened again; the first time it
  // is "deco".
  if (!m_currentItem) m_currentItem = GetItem(ITEM_DECO);
  Run(IOpen());
}

// Fills the editor a few frames after it is shown. It relies on OnShow having set m_currentItem
// and reloaded m_selected before starting it.
Routine ThemeUI::IOpen() {
  co_await Frames(kOpenFrames);
  ShopKit::Show(m_notice, false);
  ResetItemsMenu();
  HideNotices();
  InitItemsSelected();
  ResetDecoObjects();
  InitControl();
}

void ThemeUI::ExitOnclick() {
  ShopKit::Click();
  Run(IExit());
}

Routine ThemeUI::IExit() {
  if (m_isShowPanelItems || m_isShowPanelDetail) {
    ShowItemPanel(false);
    ShowDetailPanel(false);
    // OnShow(false) hides the container that holds the editor, so the panels first get the half
    // second their slide takes.
    co_await Seconds(kSlideSeconds);
  } else {
    co_await NextFrame();
  }
  // Reading the store again drops the choices that were not applied, and the room is then
  // repainted from what was read.
  ResetSelectedData();
  ResetDecoObjects();
  HideNotices();
  OnShow(false);
}

void ThemeUI::HideNotices() {
  for (const Ref<Object>& item : m_items) ShowChild(item.Get(), kNotice, false);
}

// The two sliding panels

void ThemeUI::ShowItemPanel(bool show) {
  Slide(show, m_isShowPanelItems, *m_showItemArrow, *m_panelItems, m_tweenItems, Axis::X);
}

void ThemeUI::ShowDetailPanel(bool show) {
  Slide(show, m_isShowPanelDetail, *m_showItemDetailArrow, *m_panelItemsDetail, m_tweenItemsDetail, Axis::Y);
}

// Moves a panel in or out and records the new state in `shown`, which is the caller's own flag.
// The tween is built once, from the panel's place in the scene to 0 on the chosen axis, so playing
// it backwards returns the panel to where it began.
void ThemeUI::Slide(bool show, bool& shown, Object& arrow, Object& panel, Tween& slide, Axis axis) {
  if (show == shown) return;
  shown = show;
  arrow.SetLocalScale({show ? 1.0f : -1.0f, 1});
  if (slide.IsAlive()) {
    show ? slide.PlayForward() : slide.PlayBackwards();
    return;
  }
  auto* rect = panel.Get<Rect>();
  // Without a tween there is nothing to play backwards, so a request to hide that comes before the
  // first slide in only sets the flag and the arrow.
  if (!rect || !show) return;
  // Made the first time it slides in, and kept to be played back and forth from then on.
  Vec2 to = rect->AnchoredPosition();
  (axis == Axis::X ? to.x : to.y) = 0;
  slide = Animate(*rect).MoveAnchored(to, kSlideSeconds).KeepAlive();
}

void ThemeUI::ShowItemOnclick() {
  ShopKit::Click();
  ShowItemPanel(!m_isShowPanelItems);
}

void ThemeUI::ShowPanelDetailOnclick() {
  ShopKit::Click();
  ShowDetailPanel(!m_isShowPanelDetail);
}

// Slots and choices

std::string ThemeUI::SelectedSlot() const { return m_currentItem ? m_currentItem->Name() : std::string(); }

void ThemeUI::ItemOnclick(Object* button) {
  ShopKit::Click();
  // Tapping the slot that is already selected stops here, so its cells are not rebuilt and the
  // room object does not bounce.
  if (!button || button == m_currentItem.Get()) return;
  ShowDetailPanel(true);
  // Set before the two calls below, which both read m_currentItem to find the slot.
  m_currentItem = button;
  ResetItemsMenu();
  InitItemsSelected();
  if (Object* room = GetDecoObject(button->Name())) {
    // A bounce or preview still running is stopped and its scale undone, so that quick taps do not
    // add up. The bounce goes from 1 to 1.12 and back in 0.2 seconds.
    KillTweens(*room);
    room->SetLocalScale(1);
    Animate(*room)
        .Sequence()
        .Append(Animate(*room).Scale(kShakeScale, kShakeSeconds))
        .Append(Animate(*room).Scale(1, kShakeSeconds));
  }
}

void ThemeUI::ResetItemsMenu() {
  for (const Ref<Object>& item : m_items) {
    if (auto* image = item ? item->Get<Image>() : nullptr) {
      image->color.a = item.Get() == m_currentItem.Get() ? kSelected : kUnselected;
    }
  }
}

// Rebuilds the cells of the selected slot from its sprite list and marks the chosen one. The
// buttons are refreshed at the end even when the slot has no template and the list stays empty.
void ThemeUI::InitItemsSelected() {
  // Walks a copy of the child list, since DestroyNow removes children from the real one during the
  // loop.
  for (Object* child : std::vector<Object*>(m_itemsDetailContent->Children())) {
    // The "nothing" cell belongs to the scene and is not made from a template, so it must survive
    // the rebuild.
    if (child->Name() != kNothing) child->DestroyNow();
  }
  // The check marks held here belonged to the cells just destroyed.
  m_currentItemsDetail.clear();
  const std::string slot = SelectedSlot();
  const std::string& chosen = m_selected[slot];
  ShowChild(m_buttonNothing.Get(), kCheck, chosen.empty());
  // Bed and wall are the slots with a default picture, and they cannot be left empty, so the
  // "nothing" cell is hidden for them.
  ShopKit::Show(m_buttonNothing, slot != ITEM_BED && slot != ITEM_WALL);
  Object* original = GetItemTemplate(slot);
  if (original) {
    for (const Sprite* sprite : SpritesOf(slot)) {
      if (!sprite) continue;
      const std::string name(ChoiceName(*sprite));
      Object& cell = Instantiate(*original, m_itemsDetailContent.Get());
      // The cell's name is the choice itself: ItemDetailOnclick reads it back when the cell is
      // tapped.
      cell.SetName(name);
      HearTaps(cell, false);
      cell.SetLocalScale(1);
      cell.SetActive(true);
      if (slot == ITEM_CURTAINS) {
        Paint(cell.Find(kImageLeft), sprite, false);
        Paint(cell.Find(kImageRight), sprite, false);
      } else {
        Paint(cell.Find(kImage), sprite, false);
      }
      ShowChild(&cell, kCheck, name == chosen);
      // Kept by name so that a later tap can move the check mark without rebuilding the cells.
      m_currentItemsDetail[name] = cell.Find(kCheck);
    }
  }
  InitControl();
}

void ThemeUI::NoneOnclick() { ItemDetailOnclick(nullptr); }

// Takes a choice for the selected slot and previews it; a null cell means no picture. Nothing is
// stored here.
void ThemeUI::ItemDetailOnclick(Object* cell) {
  ShopKit::Click();
  const std::string slot = SelectedSlot();
  Object* room = GetDecoObject(slot);
  if (!room) return;
  // A reference into m_selected, so assigning to it changes the selection. The old name's check
  // mark has to be hidden before that assignment.
  std::string& chosen = m_selected[slot];
  if (!chosen.empty()) ShopKit::Show(m_currentItemsDetail[chosen], false);
  chosen = cell ? cell->Name() : std::string();
  ShowChild(m_buttonNothing.Get(), kCheck, chosen.empty());
  if (!chosen.empty()) ShopKit::Show(m_currentItemsDetail[chosen], true);
  // Copied for the callback, which runs later, when the selection may have moved on to another
  // slot or choice.
  const std::string name = chosen;
  Ref<ThemeUI> self = this;
  KillTweens(*room);
  room->SetLocalScale(1);
  // The picture is squashed to zero height in 0.1 seconds, swapped while it cannot be seen, and
  // stretched back in another 0.1.
  Animate(*room).ScaleY(0, kPreviewSeconds).OnComplete([self, slot, name] {
    if (!self) return;
    self->InitDecoObject(slot, name, false);
    if (Object* drawn = self->GetDecoObject(slot)) self->Animate(*drawn).ScaleY(1, kPreviewSeconds);
  });
  CheckNotice(slot);
  InitControl();
}

// Compares the selection with the store. With "Tuong1" stored and "Tuong2" selected the wall
// differs, so its notice is lit; the general notice stays lit while at least one slot differs.
// `slot` must be the selected one, because its notice is looked up on m_currentItem.
void ThemeUI::CheckNotice(const std::string& slot) {
  const auto differs = [this](const std::string& each) {
    return m_selected[each] != Store::GetText(PREFIX_DATA + each, GetDecoDefault(each));
  };
  ShowChild(m_currentItem.Get(), kNotice, differs(slot));
  ShopKit::Show(m_notice, std::ranges::any_of(Slots(), differs));
}

// Finds the themes entry for the slot's current choice. Null means the choice is not listed, which
// InitControl treats as free to apply.
const DecoInfo* ThemeUI::EntryOf(const std::string& slot) const {
  const std::vector<DecoInfo>* list = m_config.Of(slot);
  const auto chosen = m_selected.find(slot);
  if (!list || chosen == m_selected.end()) return nullptr;
  for (const DecoInfo& info : *list) {
    if (info.sprite_name == chosen->second) return &info;
  }
  return nullptr;
}

void ThemeUI::InitControl() {
  Object* control = m_control.Get();
  const std::string slot = SelectedSlot();
  const DecoInfo* entry = slot.empty() ? nullptr : EntryOf(slot);
  if (!entry) {
    ShowChild(control, kSelect, true);
    ShowChild(control, kGet, false);
    ShowChild(control, kBuy, false);
    return;
  }
  // A listed choice has to be owned before it can be applied. With a price of 500 and 300 coins,
  // an unowned one shows the get and buy buttons, with buy disabled; with a price of 0 it shows
  // only get.
  const auto& owned = m_unlocked[slot];
  const bool has = std::ranges::find(owned, entry->sprite_name) != owned.end();
  ShowChild(control, kSelect, has);
  ShowChild(control, kGet, !has);
  ShowChild(control, kBuy, !has && entry->price > 0);
  ShopKit::SetInteractable(control->Find(kBuy), MainModel::totalCoin >= entry->price);
  ShopKit::SetText(control, kBuyText, GameUtils::CoinToString(entry->price));
}

// Applying, buying, getting

void ThemeUI::SelectDecoOnclick() {
  ShopKit::Click();
  const std::string slot = SelectedSlot();
  if (slot.empty()) return;
  Store::SetText(PREFIX_DATA + slot, m_selected[slot]);
  Store::Flush();
  // Hidden once the choice is applied; InitControl brings it back when another choice or slot is
  // tapped.
  ShowChild(m_control.Get(), kSelect, false);
  // Called after the store is written, so the slot no longer differs and its notice goes out.
  CheckNotice(slot);
}

// Buying makes the choice owned but does not apply it: OnUnlock refreshes the buttons, and the
// player then presses select.
void ThemeUI::BuyDecoOnclick() {
  ShopKit::Click();
  const std::string slot = SelectedSlot();
  const DecoInfo* entry = slot.empty() ? nullptr : EntryOf(slot);
  // The price is checked again here and not left to the disabled state of the button.
  if (!entry || MainModel::totalCoin < entry->price) return;
  const DecoInfo bought = *entry;
  MainController::UpdateCoin(-bought.price);
  OnUnlock();
  TrackingManager::BuyTheme(slot, bought.sprite_name);
  ShopKit::Purchased();
}

void ThemeUI::GetDecoOnclick() {
  ShopKit::Click();
  const std::string slot = SelectedSlot();
  if (slot.empty()) return;
  // The callback names no slot or choice: OnUnlock, subscribed to unlockThemeEvent in OnCreate,
  // takes them from the selection.
  ShopKit::WithVideo([] { MainController::UnlockTheme(); });
  TrackingManager::GetAdsTheme(slot, m_selected[slot]);
}

void ThemeUI::OnUnlock() {
  const std::string slot = SelectedSlot();
  if (slot.empty()) return;
  UnlockDeco(slot, m_selected[slot]);
  InitControl();
}

void ThemeUI::UnlockDeco(const std::string& slot, const std::string& name) {
  std::vector<std::string>& owned = m_unlocked[slot];
  // A choice already owned is neither added twice nor saved again.
  if (std::ranges::find(owned, name) != owned.end()) return;
  owned.push_back(name);
  SaveData(slot);
}

// Joins the names with the comma that Split cuts at, so a name must not contain one. An empty name
// survives the trip: "" and "X" are written as ",X" and read back as the same two. An empty list
// leaves the stored text as it is.
void ThemeUI::SaveData(const std::string& slot) {
  const std::vector<std::string>& owned = m_unlocked[slot];
  if (!owned.empty()) {
    std::string text;
    for (std::size_t i = 0; i < owned.size(); ++i) text += (i ? "," : "") + owned[i];
    Store::SetText(PREFIX_DATA_UNLOCK + slot, text);
  }
  Store::Flush();
}
