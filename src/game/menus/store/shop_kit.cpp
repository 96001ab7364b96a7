/*
 * Gives the shop screens small helpers for objects, labels and buttons, a single way to ask for a
 * rewarded video, the pop of an unlock label, and a coin counter fed by hub events. The object and
 * button helpers do nothing, or answer false, on null, so callers can pass optional parts without
 * testing them. CoinCounter works in pairs: Show subscribes under an owner and Hide must be given
 * the same one.
 */
#include "game/menus/store/shop_kit.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/core/config_assets.h"
#include "game/core/game_constant.h"
#include "game/core/game_utils.h"
#include "game/core/hubs/main_controller.h"
#include "game/core/sound_manager.h"
#include "game/online/ads_manager.h"

namespace ShopKit {

namespace {

constexpr const char* kUnlockAt = "UNLOCK\nAT LEVEL ";
constexpr const char* kPurchase = "shop-purchase";

}  // namespace

void Click() { SoundManager::PlaySound(GameConstant::AUDIO_CLICK, false); }

void Purchased() { SoundManager::PlaySound(kPurchase, false); }

// Points into the loader's own data, so the caller must not delete it, and is null while no loader
// exists.
GameConfigObject* Games() { return ConfigLoader::instance ? &ConfigLoader::instance->games : nullptr; }

void Show(Object* object, bool shown) {
  if (object) object->SetActive(shown);
}

bool Shown(const Ref<Object>& object) { return object && object->IsActiveSelf(); }

void SetText(Object* object, std::string_view path, std::string text) {
  if (!object) return;
  Object* holder = path.empty() ? object : object->Find(path);
  // A child that is not found, or one without a label, leaves everything as it was.
  if (Label* label = holder ? holder->Get<Label>() : nullptr) label->SetText(std::move(text));
}

void SetInteractable(Object* button, bool interactable) {
  if (!button) return;
  // Button and image are handled apart, so an object with only one of them still gets its half of
  // the change.
  if (auto* press = button->Get<Button>()) press->interactable = interactable;
  if (auto* image = button->Get<Image>()) image->grey = !interactable;
}

bool Interactable(Object* button) {
  auto* press = button ? button->Get<Button>() : nullptr;
  return press && press->interactable;
}

void WithVideo(std::function<void()> reward) {
  if (AdsManager::api) {
    AdsManager::api->ShowVideoReward(std::move(reward));
  } else {
    // On this path the reward is dropped without being called.
    MainController::ShowNotice(std::string(GameConstant::MESSAGE_NO_ADS));
  }
}

std::string UnlockText(int level) { return kUnlockAt + std::to_string(level); }

void PopUnlockText(Component& owner, Label* text, bool active) {
  constexpr float kPopScale = 1.2f;
  constexpr float kPopDelay = 1;  // seconds
  constexpr float kPopSeconds = 0.5f;
  if (!active || !text) return;
  Object& label = text->object();
  // An earlier pop ends with the label inactive at scale 0, so both are put back before the next
  // one starts.
  label.SetActive(true);
  label.SetLocalScale(1);
  Ref<Object> shown = &label;
  // The label waits 1 second, grows to 1.2 in half a second and shrinks to 0 in another half, 2
  // seconds in all.
  owner.Animate(label)
      .Sequence()
      .Append(owner.Animate(label).Scale(kPopScale, kPopSeconds).SetDelay(kPopDelay))
      .Append(owner.Animate(label).Scale(0, kPopSeconds))
      .OnComplete([shown] {
        // The label may be gone by the time the sequence ends, hence the test.
        if (shown) shown->SetActive(false);
      });
}

}  // namespace ShopKit

void CoinCounter::Show(Component& owner, Ref<Label> label) {
  m_figure.Bind(owner, std::move(label));
  // The callbacks capture this counter by pointer, so it must outlive the subscriptions, which are
  // filed under the owner and end in Hide.
  MainController::updateCoinFakeEvent.Subscribe(&owner, [this](int coin) { OnUpdateCoinAnim(coin); });
  MainController::updateCoinEvent.Subscribe(&owner, [this](int coin) { OnUpdateCoin(coin); });
  MainController::UpdateCoin(0);
  // Comes last so that the figure starts from the model's total, whatever the events before it
  // have written.
  m_figure.Hold(MainModel::totalCoin);
}

void CoinCounter::Hide(Component& owner) {
  MainController::updateCoinFakeEvent.Unsubscribe(&owner);
  MainController::updateCoinEvent.Unsubscribe(&owner);
  m_figure.Stop();
}
