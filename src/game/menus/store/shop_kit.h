#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/ui/label.h"
#include "game/menus/rolling_counter.h"

struct GameConfigObject;

// What the shops and collections of the home screen share: the click, the buttons' small chores, the coin counter.
namespace ShopKit {

/// The coins of a coin video whose button no store record prices (the squads' tab, the try-skin carousel); the
/// records' buttons show and pay their own `coin_ads`.
inline constexpr int kBonusCoinAds = 500;
/// Avatars and weapon icons at full brightness once owned, at half before.
inline constexpr float kOwnedBrightness = 1;
inline constexpr float kLockedBrightness = 0.5f;

void Click();
/// The cash bell of a purchase that went through.
void Purchased();
GameConfigObject* Games();
void Show(Object* object, bool shown);
inline void Show(const Ref<Object>& object, bool shown) { Show(object.Get(), shown); }
bool Shown(const Ref<Object>& object);
/// The label of a child ("text-price"), or of the object itself when `path` is empty.
void SetText(Object* object, std::string_view path, std::string text);
/// A button that can or cannot be pressed: greyed when it cannot.
void SetInteractable(Object* button, bool interactable);
bool Interactable(Object* button);
/// Runs `reward` when a rewarded video is watched to its end; without the video service, or without a video, the
/// service's own notice shows and nothing is granted.
void WithVideo(std::function<void()> reward);
/// "UNLOCK\nAT LEVEL 6"
std::string UnlockText(int level);
/// A cell's unlock label pops up and away, on `owner`'s tweens, when `active`.
void PopUnlockText(Component& owner, Label* text, bool active);

}  // namespace ShopKit

/// The coin figure of a shop popup: it shows the total when the popup opens and counts up with the home screen's
/// flying coins as each one lands.
class CoinCounter {
 public:
  /// Hears the hub while `owner` is shown; call from the popup's `OnEnable`.
  void Show(Component& owner, Ref<Label> label);
  void Hide(Component& owner);
  void OnUpdateCoin(int coin) { m_figure.Write(coin); }
  void OnUpdateCoinAnim(int coin) { m_figure.RollTo(coin); }
  int Current() const { return m_figure.Shown(); }

 private:
  RollingCounter m_figure{RollingCounter::Coins};
};
