#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

/// One node on a page of the world map: two or three levels, locked, current or complete.
class Checkpoint : public Component {
 public:
  void Describe(Fields& f) override;

  void SetComplete();
  void SetCanSelect();
  void SetTextProgress(const std::string& text);
  void OnClick();

  bool canClick = false;
  bool isComplete = false;

 private:
  static constexpr float kMaskScale = 0.75f;
  static constexpr Vec2 kMaskOffset{0, 120};  // canvas units from a map point to the home screen's mask

  Ref<Label> textProgress;
  Ref<Object> selectImage;
  Ref<Object> completeImage;
  Ref<Object> lockIcon;
};

/// A page of the world map: twenty levels on a path of eight checkpoints, and the player's marker on the current one.
class Map : public Component {
 public:
  void Describe(Fields& f) override;

  void Init(int map, int checkpoint, int progress);
  void SetCompleteMap();
  void MoveAvatar(Vec2 pos);
  Vec2 GetCheckPoint() const { return currentCheckpoint; }

  const std::vector<Ref<Checkpoint>>& Checkpoints() const { return checkpoints; }
  int map = 0;
  Vec2 currentCheckpoint;

 private:
  static constexpr Vec2 kAvatarBeside{-100, 0};  // canvas units left of its checkpoint
  static constexpr float kAvatarFadeDelay = 1;
  static constexpr float kAvatarFade = 0.5f;
  static constexpr float kSamePlace = 0.00001f;

  std::vector<Ref<Checkpoint>> checkpoints;
  Ref<Label> mapName;
  Ref<Image> avatar;
  bool firstInit = true;
};

/// The world map: five pages of twenty levels, the page of the next level first; its current checkpoint or Play
/// leaves for that level.
class PopupWorldMap : public Component {
 public:
  static constexpr int kLevelsPerPage = 20;
  static constexpr int kPages = 5;

  void Describe(Fields& f) override;

  void PlayOnClick();
  void ChangePageOnClick();
  void PreviousPageOnclick();
  void NextPageOnclick();
  void CloseOnclick();
  /// The checkpoint that holds a place 0 to 19 of a page.
  static int GetCurrentCheckpoint(int progressMap);
  void DeactiveAllMaps();
  /// The page in view, and a jump to another; one page shows at a time.
  int Page() const { return m_page; }
  void ShowPage(int page);

  int currentMap = 0;
  int progressMap = 0;

 private:
  static constexpr float kMaskScale = 0.75f;
  static constexpr Vec2 kMaskOffset{0, 120};

  void OnStart() override;
  void OnEnable() override;
  Routine IGoToScreen();

  std::vector<Ref<Map>> maps;
  Ref<Label> buttonText;
  int m_page = 0;
};
