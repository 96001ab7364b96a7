#include "engine/audio/audio_clip.h"
#include "engine/core/random.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/templates.h"
#include "game/combat/object_base.h"
#include "game/core/game_constant.h"
#include "game/core/game_extension.h"
#include "game/core/hubs/main_controller.h"
#include "game/core/sound_manager.h"
#include "game/objects/coin_pickup.h"
#include "game/objects/drop_coins.h"

/// A treasure chest: it drops until it lands, the player shoots it open, and it gives a burst of coins, a spray of
/// shards, or a skin that the player takes by touching it. Its opening counts as no kill.
class ObjectChest : public ObjectBase {
 public:
  enum class TypeChest { Coin = 0, Skin = 1, Shard = 2 };

  void Describe(Fields& f) override {
    ObjectBase::Describe(f);
    f("m_typeChest", m_typeChest)("m_skin", m_skin)("m_quantity", m_quantity)("m_pieceCoin", m_pieceCoin)(
        "m_health", m_health)("timeDelay", timeDelay)
        .Required("m_rigidbody2D", m_rigidbody2D)
        .Required("m_boxCollider", m_boxCollider)
        .Required("m_objectSkin", m_objectSkin)
        .Required("m_objectShard", m_objectShard)("m_audioOpen", m_audioOpen);
  }

  void Dead() override {
    if (m_opened) return;
    if (m_audioOpen) SoundManager::PlaySound3D(m_audioOpen, kHearing, false, Position());
    m_opened = true;
    if (Ref<TrackEntry> open = spine->SetAnimation(0, kOpenClip, false)) {
      open->onComplete.Subscribe(this, [this](TrackEntry&) { OnOpened(); });
    }
    m_boxCollider->SetEnabled(false);
    Run(IReward());
  }

  Routine IHurt() override { co_await NextFrame(); }

  bool IsOpened() const { return m_opened; }

 private:
  static constexpr std::string_view kOpenClip = "open";
  static constexpr float kHearing = 10;
  static constexpr float kBeforeReward = 0.9f;  // seconds: the lid is thrown back first
  static constexpr float kLinger = 2.5f;        // seconds between the reward and the chest going
  static constexpr float kShardPush = 30;
  static constexpr float kShardAutoCollect = 2;  // seconds
  static constexpr float kSkinPop = 0.25f;

  void OnCreate() override {
    health = m_health;
    ObjectBase::OnCreate();
    m_dropCoins = Get<DropCoins>();
  }
  void OnDestroy() override {
    ObjectBase::OnDestroy();
    KillTweens(object());
  }

  void OnCollisionEnter(const Collision& hit) override {
    if (m_isTrigger) return;
    const Object& other = hit.other->object();
    if (!other.HasTag(GameConstant::TAG_GROUND) && !other.HasTag(GameConstant::TAG_WOOD) &&
        !other.HasTag(GameConstant::TAG_ELEVATOR)) {
      return;
    }
    m_isTrigger = true;
    m_rigidbody2D->SetType(BodyType::Static);
    m_boxCollider->SetTrigger(true);
  }

  void OnTriggerEnter(Collider& other) override {
    // Several of the player's colliders may arrive in one step: the skin is given once.
    if (m_typeChest != TypeChest::Skin || !m_opened || m_given) return;
    if (!other.object().HasTag(GameConstant::TAG_PLAYER)) return;
    m_given = true;
    MainController::BuyCoinSkin(0, m_skin, false);
    MainController::SelectSkin(m_skin);
    object().Destroy();
  }

  Routine IReward() {
    co_await Seconds(kBeforeReward);
    if (m_typeChest == TypeChest::Skin) co_return;
    co_await Seconds(timeDelay);
    if (m_typeChest == TypeChest::Coin) {
      if (m_dropCoins) m_dropCoins->Drop(m_quantity, m_pieceCoin);
    } else {
      ThrowShards();
    }
    co_await Seconds(kLinger);
    CreditWaitingCoins();
    object().Destroy();
  }

  void ThrowShards() {
    for (int i = 0; i < m_quantity; ++i) {
      const Vec2 u = InsideUnitCircle();
      const Vec2 offset{u.x, std::abs(u.y)};
      Object& shard = Instantiate(*m_objectShard, object().Parent(), Position() + offset);
      shard.SetActive(true);
      if (auto* body = shard.Get<Rigidbody>(); body && offset.Length() >= kEpsilon) {
        body->AddForce(offset.Normalized() * kShardPush);
      }
      shard.Send("SetTime", kShardAutoCollect);
    }
  }

  static Vec2 InsideUnitCircle() {
    while (true) {
      const Vec2 u{Random::Float(-1, 1), Random::Float(-1, 1)};
      if (u.Length() <= 1) return u;
    }
  }

  /// Coins thrown by the chest ride with it: any not yet collected are credited before it goes, so none is lost.
  void CreditWaitingCoins() {
    // Their own timers would take them a second time.
    if (m_dropCoins) m_dropCoins->StopRoutines();
    std::vector<Ref<CoinPickup>> waiting;
    object().Visit([&waiting](Object& child) {
      auto* coin = child.IsActive() ? child.Get<CoinPickup>() : nullptr;
      auto* box = coin ? coin->Get<Collider>() : nullptr;
      if (coin && box && box->IsEnabled()) waiting.emplace_back(coin);
    });
    for (const Ref<CoinPickup>& coin : waiting) {
      if (coin) coin->Collect();
    }
  }

  void OnOpened() {
    if (m_typeChest != TypeChest::Skin) return;
    const Vec2 scale = m_objectSkin->LocalScale();
    m_objectSkin->SetLocalScale(0);
    m_objectSkin->SetActive(true);
    After(NextFrame(), [this, scale] {
      if (auto* look = m_objectSkin->Get<SkeletonAnimation>()) GameExtension::SetSkin(*look, std::to_string(m_skin));
      Animate(m_objectSkin).Scale(scale, kSkinPop);
    });
  }

  TypeChest m_typeChest = TypeChest::Coin;
  int m_skin = 1;
  int m_quantity = 100;
  int m_pieceCoin = 100;
  int m_health = 100;
  float timeDelay = 0.2f;
  Ref<Rigidbody> m_rigidbody2D;
  Ref<BoxCollider> m_boxCollider;
  Ref<Object> m_objectSkin;
  Ref<Object> m_objectShard;
  AudioClipPtr m_audioOpen;
  bool m_opened = false;
  bool m_isTrigger = false;
  bool m_given = false;
  Ref<DropCoins> m_dropCoins;
};
REGISTER_COMPONENT(ObjectChest);
