#pragma once

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/records.h"

/// One weapon in the weapon grid: its icon, a check on the one in use, a lock while the weapons before it in its
/// line are not owned, and the pieces gathered toward assembling it with the button that assembles it.
class StoreCoinWeaponItem : public Component {
 public:
  void Describe(Fields& f) override;

  void Init(const CoinWeaponConfig& config, bool selected, bool unlock);
  /// Pieces board and notice hidden, icon at full brightness.
  void Unlock();
  /// Not owned, can be assembled, and enough pieces for it.
  bool IsCollection() const;
  /// The assemble button shrinks away.
  void GetCollection();
  void SetCheck(bool shown);
  void OnUnlock(int id);
  void OnClick();
  void GetOnclick();

  CoinWeaponConfig config;
  bool canCollection = false;

 private:
  static constexpr float kShrinkSeconds = 0.25f;
  static constexpr const char* kReady = "#7ee04a";  // green: enough pieces
  static constexpr const char* kShort = "#ff6b57";  // red: too few

  void OnCreate() override;

  Ref<Image> m_avatar;
  Ref<Object> m_check;
  Ref<Object> m_notice;
  Ref<Object> m_buttonGet;
  Ref<Object> m_boardCollection;
  Ref<Label> m_textCollection;
  Ref<Object> m_lockIcon;
};
