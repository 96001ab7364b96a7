// The home screen's rewards in flight: the won level's coins raining into the counter, and the coins, hearts and
// weapon pieces that the menu hub hands out flying from their badges, each counter rolling up as they land.

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/scene/templates.h"
#include "game/core/game_constant.h"
#include "game/core/game_extension.h"
#include "game/core/hubs/main_controller.h"
#include "game/core/sound_manager.h"
#include "game/level/wheel/widgets.h"
#include "game/menus/main_scene.h"

namespace {

constexpr const char* kCoinTemplate = "coin";
constexpr const char* kCoinValue = "text-coin-value";
constexpr const char* kHeartValue = "text-heart-value";
constexpr Vec2 kOtherBend{1, 1};  // hearts and weapon pieces arc up and right
constexpr Vec2 kWeaponOffset{1, 0.5f};
constexpr Vec2 kNoOffset{0, 0};
constexpr float kHeartAppear = 2;
constexpr float kHeartLand = 1.5f;

}  // namespace

// Carries a copy from where it stands, through a point shifted by bend, to the target. There the
// sound, the scaling and the fade start together, and after kLandSeconds landed runs and the copy
// is destroyed. The caller hands the copy over and must not destroy it or reuse it itself.
void MainScene::Fly(Object& copy, Vec2 to, Vec2 bend, float landScale, std::function<void()> landed) {
  const Vec2 from = copy.Position();
  Ref<Object> flying = &copy;
  Animate(copy)
      .FollowPath({from, from + bend, to}, kFlightSeconds, PathType::CatmullRom)
      .SetEase(Ease::InCubic)
      .OnComplete([this, flying, landScale, landed = std::move(landed)] {
        // A copy destroyed in flight ends here, so its landed callback does not run.
        if (!flying) return;
        SoundManager::PlaySound(GameConstant::AUDIO_EAT_COIN, false);
        Animate(*flying).Scale(landScale, kLandSeconds);
        auto done = [flying, landed] {
          if (landed) landed();
          if (flying) flying->Destroy();
        };
        // A copy without a Graphic has nothing to fade, so a plain timer of the same length runs
        // the same ending.
        if (Graphic* graphic = flying->Get<Graphic>()) {
          Animate(*graphic).Fade(0, kLandSeconds).OnComplete(done);
        } else {
          After(kLandSeconds, done);
        }
      });
}

void MainScene::OnUpdateCoin(int coin) {
  UpdateNotiReward();
  m_coinFigure.RollTo(coin);
}

void MainScene::OnUpdateHeart(int heart, std::optional<Vec2>) { m_textHeart->SetText(std::to_string(heart)); }

// Coins raining into the counter

Routine MainScene::CreateCompleteCoin(int count) {
  if (count == 0) co_return;
  Object* original = m_coinCompleteHolder->object().Find(kCoinTemplate);
  if (!original) co_return;
  Ref<Object> rain = SoundManager::PlaySound(GameConstant::AUDIO_RAIN_COIN, true);
  // CoinMoveFinish divides by the size of this list, so coins of an earlier rain must not stay in
  // it.
  m_coins.clear();
  const int n = std::min(count, kMaxRainCoins);
  // The count is shared by the callbacks of all the copies, and it must outlive this routine,
  // which can end before the last coin has settled.
  auto arrived = std::make_shared<int>(0);
  const Vec2 size = m_coinCompleteHolder->Size();
  for (int i = 0; i < n; ++i) {
    Object& copy = Instantiate(*original, &m_coinCompleteHolder->object());
    m_coins.emplace_back(&copy);
    copy.SetActive(true);
    copy.SetPosition(m_coinCompletePos->Position());
    const Vec2 spot{Random::Float(-size.x / 2, size.x / 2), Random::Float(-size.y / 2, size.y / 2)};
    Animate(copy).MoveLocal(spot, kScatterSeconds).OnComplete([this, arrived, n, rain] {
      // The coins are sent off together only when the last of them has settled in the holder; that
      // one also ends the looping rain sound.
      if (++*arrived < n) return;
      if (rain) rain->Destroy();
      Run(CoinMoveFinish(n * GameConstant::COIN_RATIO));
    });
    co_await Seconds(kRainInterval);
  }
}

// Expects MainModel::totalCoin to hold the reward already, so the counter starts from the total
// less the coins in flight. With a total of 130, 30 coins and three copies, share is 10 and the
// landings show 110, 120 and 130.
Routine MainScene::CoinMoveFinish(int coins) {
  const int last = MainModel::totalCoin - coins;
  const int share = m_coins.empty() ? 0 : coins / static_cast<int>(m_coins.size());
  const Vec2 to = m_coinCompleteFinishPos->Position();
  // The routine waits between coins, and another CreateCompleteCoin may clear m_coins meanwhile,
  // so it walks a list of its own.
  const std::vector<Ref<Object>> coinsToFly = m_coins;
  for (std::size_t k = 0; k < coinsToFly.size(); ++k) {
    if (Object* coin = coinsToFly[k]) {
      // The figure depends on the coin's place in the list and not on earlier landings, so a coin
      // that is gone does not shift those after it.
      const int shown = last + std::min(share * static_cast<int>(k + 1), coins);
      Fly(*coin, to, kCoinBend, kLandScale, [this, shown] { OnUpdateCoin(shown); });
    }
    co_await Seconds(kFlightInterval);
  }
}

// Rewards flying from their badges

void MainScene::OnBonusCoin(int coin, std::optional<Vec2> finishPos) {
  UpdateNotiReward();
  SoundManager::PlaySound(GameConstant::AUDIO_EAT_ITEM, false);
  m_bonusCoin->SetActive(true);
  Widgets::SetText(Widgets::LabelAt(m_bonusCoin, kCoinValue), "+" + std::to_string(coin));
  Run(BonusCoin(coin, finishPos ? *finishPos : m_coinCompleteFinishPos->Position()));
}

Routine MainScene::BonusCoin(int coin, Vec2 position) {
  co_await Seconds(kBadgeWait);
  SoundManager::PlaySound(GameConstant::AUDIO_RAIN_COIN, false);
  Object* icon = m_bonusCoin->Find(kIcon);
  const int last = MainModel::totalCoin - coin;
  // Rounds up, so a small remainder still gets an icon: if kCoinsPerIcon were 10, 25 coins would
  // make (25 + 9) / 10 = 3 icons. The cap limits the icons and not the amount, which is spread
  // over however many fly.
  const int n = std::min((coin + kCoinsPerIcon - 1) / kCoinsPerIcon, kMaxBonusCoins);
  const double share = n > 0 ? static_cast<double>(coin) / n : 0;
  for (int k = 0; icon && k < n; ++k) {
    // Copies are parented to the effect layer and not to the badge, which may be hidden while the
    // last of them are still in the air.
    Object& copy = Instantiate(*icon, m_layerEffect.Get());
    copy.SetPosition(icon->Position());
    copy.SetLocalScale(kLandScale);
    if (Graphic* graphic = copy.Get<Graphic>()) {
      graphic->color.a = 0;
      Animate(*graphic).Fade(1, kAppearSeconds);
    }
    // The share stays fractional and each running sum is rounded by itself, so errors do not add
    // up. For 25 coins on 3 icons the counter rises by 8, 17 and then 25 above last, ending on the
    // exact total.
    const int shown = last + static_cast<int>(std::nearbyint(std::min(share * (k + 1), static_cast<double>(coin))));
    Ref<Object> flying = &copy;
    Animate(copy).Scale(1, kAppearSeconds).OnComplete([this, flying, position, shown] {
      if (!flying) return;
      Fly(*flying, position, kCoinBend, kLandScale, [this, shown] {
        OnUpdateCoin(shown);
        MainController::UpdateFakeCoin(shown);
      });
    });
    co_await Seconds(kFlightInterval);
  }
  co_await Seconds(kBadgeHold);
  m_bonusCoin->SetActive(false);
}

// The total is expected to include the gift already. With 5 hearts of which 2 are new, start is 3
// and the landings show 4 and 5.
void MainScene::OnBonusHeart(int heart) {
  SoundManager::PlaySound(GameConstant::AUDIO_EAT_ITEM, false);
  m_bonusHeart->SetActive(true);
  Widgets::SetText(Widgets::LabelAt(m_bonusHeart, kHeartValue), "+" + std::to_string(heart));
  const int start = MainModel::totalHeart - heart;
  Run(FlyFromBadge(m_bonusHeart, heart, &m_textHeart->object(), kNoOffset, [this, start](int landed) {
    OnUpdateHeart(start + landed, std::nullopt);
    MainController::UpdateFakeHeart(start + landed);
  }));
}

// The pieces have no counter here, so the callback is empty; FlyFromBadge tests it before the
// call.
void MainScene::OnBonusPuzzle(int puzzle) {
  SoundManager::PlaySound(GameConstant::AUDIO_EAT_ITEM, false);
  m_bonusWeaponPuzzle->SetActive(true);
  Show(m_bonusWeaponPuzzle, kIcon, true);
  Run(FlyFromBadge(m_bonusWeaponPuzzle, puzzle, m_buttonWeapon, kWeaponOffset, {}));
}

// Sends one icon for each unit of count, without the cap that BonusCoin has. The callback gets the
// number of the icon that landed, counted from 1.
Routine MainScene::FlyFromBadge(Ref<Object> badge, int count, Ref<Object> target, Vec2 offset,
                                std::function<void(int landed)> landed) {
  co_await Seconds(kSmallBadgeWait);
  Object* icon = badge->Find(kIcon);
  // The target's place is read once, after the wait, so icons do not follow a target that moves
  // later.
  const Vec2 to = target->Position() + offset;
  for (int k = 0; icon && k < count; ++k) {
    SoundManager::PlaySound(GameConstant::AUDIO_BONUS_HEART, false);
    Object& copy = Instantiate(*icon, m_layerEffect.Get());
    copy.SetPosition(icon->Position());
    copy.SetLocalScale(kHeartAppear);
    Ref<Object> flying = &copy;
    Animate(copy).Scale(1, kAppearSeconds).OnComplete([this, flying, to, k, landed] {
      if (!flying) return;
      Fly(*flying, to, kOtherBend, kHeartLand, [landed, k] {
        if (landed) landed(k + 1);
      });
    });
    co_await Seconds(kFlightInterval);
  }
  // The hold is counted from the last launch and not from the last landing.
  co_await Seconds(kBadgeHold);
  badge->SetActive(false);
}

void MainScene::OnBonusSkin(int skin) {
  if (!m_bonusSkin) return;
  m_bonusSkin->SetActive(true);
  if (Object* icon = m_bonusSkin->Find(kIcon)) {
    if (auto* spine = icon->Get<SkeletonAnimation>()) GameExtension::SetSkin(*spine, std::to_string(skin));
  }
  Run(BonusSkin());
}

Routine MainScene::BonusSkin() {
  co_await Seconds(kSkinBadgeSeconds);
  if (m_bonusSkin) m_bonusSkin->SetActive(false);
}
