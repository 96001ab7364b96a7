#pragma once

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/enums.h"

struct BoosterInfo;

/// The boosters as the gacha's result list and the player's badges know them, by their table's records.
const BoosterInfo* FindBoosterInfo(BoosterType type);

/// A booster on a column of the gacha: its icon.
class ItemBoosterChallenge : public Component {
 public:
  void Describe(Fields& f) override { f.Required("m_iconBooster", m_iconBooster); }
  void Initialized(BoosterType booster);
  BoosterType Booster() const { return m_booster; }

 private:
  Ref<Image> m_iconBooster;
  BoosterType m_booster = BoosterType::Unknown;
};

/// A weapon on the gacha's weapon column: its picture and the light that marks the one won.
class ItemWeaponChallenge : public Component {
 public:
  void Describe(Fields& f) override { f.Required("m_iconWeapon", m_iconWeapon).Required("m_light", m_light); }
  void Initialized(int weapon);
  void ShowLight(bool on);
  int skin = 0;

 private:
  Ref<Image> m_iconWeapon;
  Ref<Object> m_light;
};

/// A line of the list of what was won: the booster's icon and its text with the amount in it.
class ItemDetailChallenge : public Component {
 public:
  void Describe(Fields& f) override { f.Required("m_icon", m_icon).Required("m_textDetail", m_textDetail); }
  void Initialized(BoosterType type, float percent);
  /// The table's text with "{0}" replaced by the amount in its shortest form (20, 12.5); heal on kill shows it
  /// unchanged.
  static std::string DetailText(BoosterType type, const std::string& detail, float percent);
  BoosterType booster = BoosterType::Unknown;

 private:
  Ref<Image> m_icon;
  Ref<Label> m_textDetail;
};
