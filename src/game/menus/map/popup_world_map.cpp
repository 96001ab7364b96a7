/*
 * Shows the campaign as pages of checkpoints, marks how far the player has come and starts the
 * next level from there. PopupWorldMap turns MainModel::mapLevel into a page, a checkpoint and a
 * place on that page, and hands the same three to each Map, which compares the page with its own
 * number to mark itself passed, current or still ahead. The page being viewed is kept apart from
 * the player's own page, and the play button's text and action depend on whether they match. Both
 * that button and a tap on the current checkpoint leave through MainController::SceneOutFromHome,
 * with a point worked out from the checkpoint's position.
 */
#include "game/menus/map/popup_world_map.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/rect.h"
#include "game/core/hubs/main_controller.h"
#include "game/core/main_model.h"
#include "game/level/wheel/widgets.h"

REGISTER_COMPONENT(Checkpoint);
REGISTER_COMPONENT(Map);
REGISTER_COMPONENT(PopupWorldMap);

namespace {
constexpr int kLevelsInGroup = 5;
constexpr int kCheckpointsInGroup = 2;
constexpr int kFirstCheckpointPlaces = 2;
// Past this many levels the map begins again at its first page.
constexpr int kWrap = PopupWorldMap::kLevelsPerPage * PopupWorldMap::kPages;
constexpr const char* kPlay = "Play";
constexpr const char* kNext = "Next";

Vec2 Anchored(const Component& part) {
  auto* rect = part.object().Get<Rect>();
  return rect ? rect->AnchoredPosition() : Vec2{};
}

/// Checkpoint i covers two levels when i is even and three when it is odd.
int LevelsAt(int checkpoint) {
  // A group of five levels is thus split into 2 and 3, the same split that GetCurrentCheckpoint
  // makes.
  return checkpoint % 2 == 0 ? kFirstCheckpointPlaces : kLevelsInGroup - kFirstCheckpointPlaces;
}

}  // namespace

// A checkpoint

void Checkpoint::Describe(Fields& f) {
  f.Required("textProgress", textProgress)
      .Required("selectImage", selectImage)
      .Required("completeImage", completeImage)
      .Required("lockIcon", lockIcon)
      .Action("OnClick", &Checkpoint::OnClick);
}

// Completion also takes the click away, so a passed checkpoint cannot start a level.
void Checkpoint::SetComplete() {
  canClick = false;
  isComplete = true;
  Widgets::Show(completeImage, true);
  Widgets::Show(lockIcon, false);
}

void Checkpoint::SetCanSelect() {
  canClick = true;
  Widgets::Show(selectImage, true);
  Widgets::Show(lockIcon, false);
}

void Checkpoint::SetTextProgress(const std::string& text) { Widgets::SetText(textProgress, text); }

void Checkpoint::OnClick() {
  if (isComplete || !canClick) return;
  // Uses the same scale and offset as PlayOnClick, so both ways out give the same kind of point.
  MainController::SceneOutFromHome(Anchored(*this) * kMaskScale + kMaskOffset);
}

// A page

void Map::Describe(Fields& f) {
  f.Required("checkpoints", checkpoints).Required("mapName", mapName)("map", map).Required("avatar", avatar);
}

// Takes effect once per page. Here shown is the player's page and map is this page's own number:
// lower pages are completed, higher ones keep their locks, and neither shows the avatar.
void Map::Init(int shown, int checkpoint, int progress) {
  if (!firstInit) return;
  firstInit = false;
  Widgets::SetText(mapName, std::to_string(shown));
  if (map != shown) {
    avatar->object().SetActive(false);
    if (map < shown) SetCompleteMap();
    return;
  }
  // The avatar is first put where it last rested, so that MoveAvatar can take it from there to the
  // new checkpoint.
  if (auto* rect = avatar->object().Get<Rect>()) rect->SetAnchoredPosition(MainModel::avatarPos);
  int before = 0;
  for (int i = 0; i < static_cast<int>(checkpoints.size()); ++i) {
    Checkpoint* node = checkpoints[i];
    if (node && i < checkpoint) node->SetComplete();
    if (node && i == checkpoint) {
      currentCheckpoint = Anchored(*node);
      MoveAvatar(currentCheckpoint);
      node->SetCanSelect();
      // The text is the number of levels done inside this checkpoint. At progress 8 the checkpoint
      // is 3, the ones before it cover 2 + 3 + 2 = 7 levels, and the text is "1".
      node->SetTextProgress(std::to_string(progress - before));
    }
    before += LevelsAt(i);
  }
}

void Map::SetCompleteMap() {
  for (Checkpoint* node : checkpoints) {
    if (node) node->SetComplete();
  }
}

void Map::MoveAvatar(Vec2 pos) {
  const Vec2 rest = pos + kAvatarBeside;
  // The new place is stored at once and not after the fade, so it is kept even if the popup closes
  // midway.
  MainModel::avatarPos = rest;
  auto* rect = avatar->object().Get<Rect>();
  if (!rect) return;
  const Vec2 at = rect->AnchoredPosition();
  // An avatar already in place, within kSamePlace on both axes, does not blink.
  if (std::abs(at.x - rest.x) < kSamePlace && std::abs(at.y - rest.y) < kSamePlace) return;
  Ref<Image> marker = avatar;
  Ref<Rect> place = rect;
  // The avatar does not slide: it fades out, is moved unseen and fades in again.
  Animate(*avatar).Fade(0, kAvatarFade).SetDelay(kAvatarFadeDelay).OnComplete([this, marker, place, rest] {
    if (place) place->SetAnchoredPosition(rest);
    if (marker) Animate(*marker).Fade(1, kAvatarFade);
  });
}

// The map

void PopupWorldMap::Describe(Fields& f) {
  f.Required("maps", maps)
      .Required("buttonText", buttonText)
      .Action("PlayOnClick", &PopupWorldMap::PlayOnClick)
      .Action("ChangePageOnClick", &PopupWorldMap::ChangePageOnClick)
      .Action("PreviousPageOnclick", &PopupWorldMap::PreviousPageOnclick)
      .Action("NextPageOnclick", &PopupWorldMap::NextPageOnclick)
      .Action("CloseOnclick", &PopupWorldMap::CloseOnclick);
}

// Two checkpoints for every five levels: places 0 and 1 give 0, places 2 to 4 give 1, 5 and 6 give
// 2, and 7 to 9 give 3.
int PopupWorldMap::GetCurrentCheckpoint(int place) {
  return place / kLevelsInGroup * kCheckpointsInGroup + (place % kLevelsInGroup > 1 ? 1 : 0);
}

void PopupWorldMap::OnStart() {
  // If a page held 20 levels and there were at least three pages, level 47 would fall on page 2 at
  // place 7.
  const int at = MainModel::mapLevel % kWrap;
  currentMap = at / kLevelsPerPage;
  progressMap = at % kLevelsPerPage;
  Run(IGoToScreen());
  for (Map* page : maps) {
    if (page) page->Init(currentMap, GetCurrentCheckpoint(progressMap), progressMap);
  }
}

void PopupWorldMap::OnEnable() {
  // Every showing opens on the page of the next level.
  if (currentMap >= 0) Run(IGoToScreen());
}

Routine PopupWorldMap::IGoToScreen() {
  // The frame's wait lets OnStart call Init on the pages before ShowPage switches off all but one.
  co_await NextFrame();
  ShowPage(currentMap);
  Widgets::SetText(buttonText, kPlay);
}

void PopupWorldMap::ChangePageOnClick() {
  // Compares after ShowPage has clamped m_page, so the text fits the page really shown.
  const bool current = m_page == currentMap;
  Widgets::SetText(buttonText, current ? kPlay : kNext);
}

void PopupWorldMap::PreviousPageOnclick() {
  Widgets::Click();
  ShowPage(m_page - 1);
  ChangePageOnClick();
}

void PopupWorldMap::NextPageOnclick() {
  Widgets::Click();
  ShowPage(m_page + 1);
  ChangePageOnClick();
}

void PopupWorldMap::PlayOnClick() {
  // On another page the button only leads back to the player's own page, and a second press starts
  // the level.
  if (m_page != currentMap) {
    Run(IGoToScreen());
    Widgets::SetText(buttonText, kPlay);
    return;
  }
  // With fewer pages than currentMap needs, the point falls back to the origin.
  const Map* page = currentMap < static_cast<int>(maps.size()) ? maps[currentMap].Get() : nullptr;
  const Vec2 point = page ? page->GetCheckPoint() : Vec2{};
  MainController::SceneOutFromHome(point * kMaskScale + kMaskOffset);
}

void PopupWorldMap::CloseOnclick() {
  Widgets::Click();
  MainController::ClosePopup(PopupType::WorldMap);
}

void PopupWorldMap::ShowPage(int page) {
  if (maps.empty()) return;
  // Turning back from the first page or on from the last stays where it is.
  m_page = std::clamp(page, 0, static_cast<int>(maps.size()) - 1);
  for (int i = 0; i < static_cast<int>(maps.size()); ++i) {
    if (maps[i]) maps[i]->object().SetActive(i == m_page);
  }
}

void PopupWorldMap::DeactiveAllMaps() {
  for (Map* page : maps) {
    if (page) page->object().SetActive(false);
  }
}
