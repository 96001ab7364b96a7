#pragma once

#include "engine/anim/skeleton_animation.h"
#include "engine/scene/component.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"

/// The pet popup: the pet's skills and looks on two tabs, each with the details of the selected item and a button
/// that unlocks it by videos or chooses it, a flying preview, the coin total, and the box of coins the pet has mined
/// with the button that claims them.
class PopupPet : public Component {
 public:
  void Describe(Fields& f) override;

  void TabSkillOnclick(bool on);
  void TabSkinOnclick(bool on);
  void SkinItemOnclick(Object* item, bool on);
  void SkillItemOnclick(Object* item, bool on);
  void SelectSkinOnclick();
  void SelectSkillOnclick();
  void UnlockSkinOnclick();
  void UnlockSkillOnclick();
  void ClaimCoinOnclick();
  void CloseOnclick();
  void MiningCoin();

  void OnUpdateCoin(int coin);
  void OnUpdateSkill();
  void OnUpdateSkin();

  Object* SkinSelecting() const { return m_skinSelecting.Get(); }
  Object* SkillSelecting() const { return m_skillSelecting.Get(); }
  bool Building() const { return m_itemCreating; }
  /// The items of a list, in order.
  std::vector<Object*> SkinItems() const;
  std::vector<Object*> SkillItems() const;

 private:
  static constexpr float kMiningStep = 0.1f;  // seconds
  static constexpr float kShakeSeconds = 1;
  static constexpr float kShakeStrength = 2;
  static constexpr float kShakeVibrato = 10;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void RefreshSkills();
  void ShowSkillDetails(Object& item);
  void LayOutSkin(Object& item);
  void ShowSkinDetails(Object& item);
  void StartPreview();
  void ShakeBox();
  void ResetBox();
  Routine IMining();
  Routine ICreateSkins();
  Routine IPreview();

  Ref<Label> m_textTotalCoin;
  Ref<Label> m_textMiningCoin;
  Ref<SkeletonAnimation> m_petSpine;
  Ref<Object> m_skinContent;
  Ref<Object> m_skillContent;
  Ref<Object> m_skinSelected;
  Ref<Object> m_skillSelected;
  Ref<Toggle> m_tabSkill;
  Ref<Object> m_boxCoin;
  Ref<Object> m_skillSelecting;
  Ref<Object> m_skinSelecting;
  Vec2 m_boxCoinPos;
  bool m_itemCreating = false;
  RoutineHandle m_skinTask;
  RoutineHandle m_mining;
};
