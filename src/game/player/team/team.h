#pragma once

#include "engine/scene/component.h"
#include "game/player/team/change_player.h"

/// The swap bar: two buttons for the team's two members, keys 1 and 2 beside them, and the hand that points at them
/// on the first level. It also hands the skins and weapons that the level gives out to the player's own character,
/// bringing that character back into play first, and shows a trial team that the level offers.
class Team : public Component {
 public:
  void Describe(Fields& f) override {
    f.ListensFromCreation();
    f.Required("p1", p1).Required("p2", p2).Required("hand", hand);
  }

  void OnWatchAds(int skin, int weapon);
  void OnSwapTeam(int team);

 private:
  static constexpr float kGiftDelay = 0.2f;  // seconds between bringing the own character back and dressing it

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnCutScene(bool isFull, float duration, bool finish);
  void OnSwapLesson();
  void ShowHand();
  void UpdateHandTutorial();
  void BringBackOwnCharacter();

  Ref<ChangePlayer> p1;
  Ref<ChangePlayer> p2;
  Ref<Object> hand;
  bool m_lessonGiven = false;  // the first level's tutorial panel has taught the swap
  bool m_swapped = false;
};
