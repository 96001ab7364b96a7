#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/draw.h"
#include "engine/scene/component.h"

/// One choice of a room slot with its price in coins; 0 cannot be bought with coins.
struct DecoInfo {
  std::string sprite_name;
  int price = 0;
  void Describe(Fields& f) { f("sprite_name", sprite_name)("price", price); }
};

/// The choices of each slot that have a price or can be had for a video.
struct ThemeInfo {
  std::vector<DecoInfo> wall;
  std::vector<DecoInfo> bed;
  std::vector<DecoInfo> curtains;
  std::vector<DecoInfo> deco_right;
  std::vector<DecoInfo> deco_left;
  std::vector<DecoInfo> deco;
  std::vector<DecoInfo> paint;
  void Describe(Fields& f) {
    f("wall", wall)("bed", bed)("curtains", curtains)("deco_right", deco_right)("deco_left", deco_left)("deco", deco)(
        "paint", paint);
  }
  const std::vector<DecoInfo>* Of(std::string_view slot) const;
};

/// The room the player decorates: seven slots, each showing one picture or none. It draws the room with the applied
/// choices when the home scene starts, and runs the editor: a menu of the slots, a panel of the choices of the
/// selected one, a live preview in the room, and buttons to apply a choice, buy it with coins or get it for a video.
/// The owned and the applied choices are kept in the store; a choice that is not applied is dropped on leaving.
class ThemeUI : public Component {
 public:
  static constexpr const char* ITEM_WALL = "wall";
  static constexpr const char* ITEM_BED = "bed";
  static constexpr const char* ITEM_CURTAINS = "curtains";
  static constexpr const char* ITEM_DECO = "deco";
  static constexpr const char* ITEM_DECO_LEFT = "deco-left";
  static constexpr const char* ITEM_DECO_RIGHT = "deco-right";
  static constexpr const char* ITEM_PAINT = "paint";
  static constexpr const char* PREFIX_DATA = "theme-";
  static constexpr const char* PREFIX_DATA_UNLOCK = "theme-unlock-";
  /// The slots in the order they are read, drawn and listed.
  static constexpr std::size_t kSlotCount = 7;
  /// The room's slots in their order: wall, bed, curtains, deco, deco-left, deco-right, paint.
  static const std::vector<std::string>& Slots();
  /// The slot's place in that order, or -1 for a name that is no slot.
  static int SlotIndex(std::string_view slot);
  static std::string GetDecoDefault(std::string_view slot);
  /// The owned choices of a slot as stored, split at every "," with empty names kept.
  static std::vector<std::string> Split(const std::string& text);

  void Describe(Fields& f) override;

  void OnShow(bool show);
  void OnUnlock();
  void ExitOnclick();
  void ItemOnclick(Object* button);
  void ItemDetailOnclick(Object* cell);
  void NoneOnclick();
  void SelectDecoOnclick();
  void BuyDecoOnclick();
  void GetDecoOnclick();
  void ShowItemOnclick();
  /// The home screen's room button: the editor opens over the room.
  void EditOnclick();
  void ShowPanelDetailOnclick();

  const std::vector<std::string>& Owned(const std::string& slot) { return m_unlocked[slot]; }
  /// The slot selected in the editor, or empty.
  std::string SelectedSlot() const;
  /// The sprite a slot of the room shows now, or none.
  const Sprite* Drawn(const std::string& slot) const;

 private:
  static constexpr float kSlideSeconds = 0.5f;
  static constexpr float kPreviewSeconds = 0.1f;
  static constexpr float kShakeScale = 1.12f;
  static constexpr float kShakeSeconds = 0.1f;  // each way
  static constexpr float kSelected = 1;
  static constexpr float kUnselected = 0.5f;
  static constexpr int kOpenFrames = 3;

  void OnCreate() override;
  void HearTaps(Object& button, bool slot);
  void OnStart() override;
  void LoadData();
  void ResetSelectedData();
  void ResetDecoObjects();
  void InitDecoObject(const std::string& slot, const std::string& name, bool reset);
  void InitItemsSelected();
  void InitControl();
  void ResetItemsMenu();
  void HideNotices();
  void CheckNotice(const std::string& slot);
  void UnlockDeco(const std::string& slot, const std::string& name);
  void SaveData(const std::string& slot);
  void ShowItemPanel(bool show);
  void ShowDetailPanel(bool show);
  enum class Axis { X, Y };
  /// A panel that slides in along `axis` to its place and back out, its arrow pointing the way it will go next.
  void Slide(bool show, bool& shown, Object& arrow, Object& panel, Tween& slide, Axis axis);
  const DecoInfo* EntryOf(const std::string& slot) const;
  const std::vector<const Sprite*>& SpritesOf(std::string_view slot) const;
  const Sprite* GetSprite(std::string_view slot, std::string_view name) const;
  Object* GetDecoObject(std::string_view slot) const;
  Object* GetItem(std::string_view slot) const;
  Object* GetItemTemplate(std::string_view slot) const;
  Routine IOpen();
  Routine IExit();

  std::string m_configText = "config/themes";
  Ref<Object> m_container;
  Ref<Object> m_notice;
  Ref<Object> m_control;
  Ref<Object> m_panelItems;
  Ref<Object> m_showItemArrow;
  Ref<Object> m_panelItemsDetail;
  Ref<Object> m_showItemDetailArrow;
  Ref<Object> m_itemsDetailContent;
  Ref<Object> m_buttonNothing;
  Ref<Object> m_hideWhileEditing;  // the home panel, which the editor replaces
  Ref<Object> m_buttonDecor;
  std::vector<Ref<Object>> m_decoObjects;
  std::vector<Ref<Object>> m_items;
  std::vector<Ref<Object>> m_itemsTemplate;
  std::vector<const Sprite*> m_spritesBed;
  std::vector<const Sprite*> m_spritesWall;
  std::vector<const Sprite*> m_spritesCurtains;
  std::vector<const Sprite*> m_spritesDeco;
  std::vector<const Sprite*> m_spritesDecoLeft;
  std::vector<const Sprite*> m_spritesDecoRight;
  std::vector<const Sprite*> m_spritesPaint;

  bool m_isShowPanelItems = false;
  bool m_isShowPanelDetail = false;
  Tween m_tweenItems;
  Tween m_tweenItemsDetail;
  Ref<Object> m_currentItem;
  std::map<std::string, Ref<Object>> m_currentItemsDetail;
  ThemeInfo m_config;
  std::map<std::string, std::vector<std::string>> m_unlocked;
  std::map<std::string, std::string> m_selected;
};
