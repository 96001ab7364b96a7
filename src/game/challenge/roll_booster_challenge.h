#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/endless_list.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"
#include "game/core/enums.h"

class PanelGachaChallenge;

/// One column of the booster gacha: a slot-machine reel that spins past 61 to 69 items and stops on the one in its
/// window. The two booster columns give their booster for free; the weapon column is spun for coins or, after a
/// second revive, on its own, and its weapon is taken for a rewarded video.
class RollBoosterChallenge : public Component {
 public:
  static constexpr float SIZE_CHILD = 192;  // canvas units per item
  static constexpr int kWeaponRollPrice = 50;
  static constexpr float kPaidRollSeconds = 3;
  static constexpr float kBonusRollSeconds = 4;
  static constexpr int kFewestItems = 61;
  static constexpr int kMostItems = 69;

  /// What the claim button does now.
  enum class Claim { Booster, PayRoll, WeaponVideo, BonusWeaponVideo };

  void Describe(Fields& f) override;

  /// Empties the column's result and locks its claim; the panel calls it as it opens.
  void ResetColumn();
  void StartRollBooster(float seconds);
  void UpdateUIWeapon(const std::vector<int>& weapons, bool roll);
  void UpdateUI();
  void UpdateAdsUI();
  void StartRollWeapon();
  void CompleteRoll();
  void GetReward();

  void ClaimOnclick();
  void ClaimItemBoosterOnclick();
  void ClaimWeaponAdsOnclick();
  void GetGachaWeaponOnclick();

  bool Opened() const { return m_opened; }
  bool Rolling() const { return m_rolling; }
  Claim ClaimMode() const { return m_claim; }
  bool ClaimPressable() const { return m_buttonClaim->interactable; }
  Object& ClaimButton() const { return m_buttonClaim->object(); }
  /// The result: a booster, or a weapon id; (-1, -1) for none.
  std::pair<BoosterType, int> Reward{BoosterType::Unknown, -1};
  /// The entry shown in the window at this moment.
  int EntryInWindow();

  static std::string BoosterName(BoosterType type);

 private:
  void OnCreate() override;
  void Fill(Object* row, int index);
  void SetClaim(Claim claim, bool pressable);
  void Claimed();
  /// Pays the claim once a rewarded video has played through, the video icon hidden from then on if asked.
  void ClaimByVideo(bool hideVideoIcon);
  float Scrolled();
  int Entries() const;

  bool m_gachaWeapon = false;
  Ref<PanelGachaChallenge> m_panelGacha;  // kept in the template format; the game does not use it
  Ref<ScrollView> m_scrollRect;
  Ref<EndlessList> m_list;
  Ref<Object> m_content;
  Ref<Object> m_objectIconGun;
  Ref<Object> m_iconAds;
  Ref<Object> m_iconCoin;
  Ref<Label> m_textNameBooster;
  Ref<Button> m_buttonClaim;
  Ref<Label> m_textClaim;
  /// The boosters on a booster column's reel, top to bottom.
  std::vector<int> m_boosters;
  std::vector<int> m_weapons;
  Claim m_claim = Claim::Booster;
  bool m_opened = false;
  bool m_rolling = false;
  Ref<Object> m_rollSound;
  Tween m_roll;
};
