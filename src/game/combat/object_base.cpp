/*
 * Turns each hit into lost hit points and the feedback around it: sound, blood, a summed damage
 * number, the "hit" clip and the bar. `Hurt` is the way in; it lowers `m_currentHp` first, then
 * starts routines that go on after it returns and read the shared state again when they wake. With
 * a bar, `Hurt` goes on to `UpdateHealthProgress`, which calls `Dead` at 0. `OnCreate` has to fill
 * `m_currentHp` before the first hit, because `Hurt` ignores an object at 0.
 */
#include "game/combat/object_base.h"

#include "engine/core/random.h"
#include "engine/scene/templates.h"
#include "game/core/game_constant.h"
#include "game/core/hubs/challenge_controller.h"
#include "game/core/hurt_flash_effect.h"
#include "game/core/sound_manager.h"

REGISTER_COMPONENT(ObjectBase);

namespace {
constexpr std::string_view kHitClip = "hit";
constexpr std::string_view kWhiteBar = "hp-progress-white";
}  // namespace

void ObjectBase::Describe(Fields& f) {
  f("health", health)("coin", coin)("isBigObject", isBigObject)
      .Required("center", center)
      .Optional("healthProgress", healthProgress)
      .Required("spine", spine)
      .Optional("coinEffect", coinEffect)
      .Required("m_effectBlood", m_effectBlood)
      .Required("m_effectDamage", m_effectDamage)("lockHurt", lockHurt)("ignoreHit", ignoreHit);
}

Object* ObjectBase::BarObject() const { return healthProgress ? healthProgress->object().Parent() : nullptr; }

void ObjectBase::OnCreate() {
  // A base scale set before creation is kept.
  if (!m_baseSpineScale) m_baseSpineScale = spine->object().LocalScale();
  m_currentHp = health;
  if (!healthProgress) return;
  if (Object* bar = BarObject()) {
    if (Object* white = bar->Find(kWhiteBar)) m_healthBlack = white->Get<SpriteRenderer>();
  }
  if (!m_healthBlack) Log::Error("{}: the hit-point bar has no \"{}\" beside it", object().Path(), kWhiteBar);
  UpdateHealthProgress(true);
}

// The tween's callbacks hold `this`, so it must not outlive the component.
void ObjectBase::OnDestroy() { m_hpTweener.Kill(); }

void ObjectBase::OnUpdate() {
  Object* bar = BarObject();
  if (!bar || !bar->IsActiveSelf()) return;
  const Vec2 scale = object().LocalScale();
  // Undoes the owner's flip and scale, so the bar keeps its size and fills left to right.
  if (scale.x != 0 && scale.y != 0) bar->SetLocalScale({1 / scale.x, 1 / scale.y});
}

void ObjectBase::Hurt(int damage) {
  // Hits on a dead object end here, so `Hurt` cannot bring about `Dead` twice.
  if (m_currentHp <= 0) return;
  const auto now = static_cast<float>(Clock::Now());
  // Sound and blood share one limit: of hits at 0, 0.05 and 0.12 s, the second gives neither but
  // still does its damage.
  if (now - m_lastTimeSound > kSoundInterval) {
    m_lastTimeSound = now;
    SoundManager::PlaySound3D(GameConstant::AUDIO_SLASH_BLOOD, kImpactHearing, false, Position());
    InitEffectBlood();
  }
  // Hit points stop at 0 while the number counts the whole blow: 30 damage with 10 points left
  // shows 300.
  m_currentHp = std::max(0, m_currentHp - damage);
  m_currentDamage += damage;
  // Only the first hit of a batch starts the timer: 5 and then 7 within 0.25 s show a single 120.
  if (!m_damagePending) {
    m_damagePending = true;
    m_hurtDamageTimer = Run(IHurtDamage());
  }
  if (!ignoreHit && !lockHurt && !hurting) {
    if (m_hurtStarted) {
      m_hurtTimer.Stop();
    } else {
      // The clip to come back to is the one playing at the first hit; later changes are the subclass's to note.
      if (TrackEntry* playing = spine->Current(0)) m_lastAnim = std::string(playing->Name());
    }
    m_hurtStarted = true;
    m_hurtTimer = Run(IHurt());
  }
  if (healthProgress) {
    // Without this stop, the routine of an earlier hit would hide the bar too soon.
    m_hpTimer.Stop();
    m_hpTimer = Run(IHideHp());
    UpdateHealthProgress(false);
  }
}

void ObjectBase::UpdateHealthProgress(bool init) {
  const Vec2 size = healthProgress->size;
  const float from = size.x;
  // `health` is the divisor and must be above 0. With 60 of 100 points left the width goes from
  // 0.78125 to 0.46875.
  const float to = MAX_WIDTH_PROGRESS * static_cast<float>(m_currentHp) / static_cast<float>(health);
  healthProgress->size = {to, size.y};
  if (m_currentHp <= 0) Dead();
  // Two tweens must not write the white bar's width at once; the new one starts from the red bar's
  // width before this hit.
  m_hpTweener.Kill();
  if (m_healthBlack) {
    m_hpTweener = TweenValue(from, to, kTrailTime,
                             [this, height = size.y](float width) {
                               m_healthBlack->size = {width, height};
                             })
                      .SetDelay(kTrailDelay)
                      .OnComplete([this] {
                        // After the killing hit the bar goes once the white part has run out, 0.5
                        // s later, rather than after the usual 1.5 s.
                        if (m_currentHp > 0) return;
                        m_hpTimer.Stop();
                        if (Object* bar = BarObject()) bar->SetActive(false);
                      });
  }
  if (init) return;
  if (auto* flash = spine->Get<HurtFlashEffect>()) flash->Flash();
}

Routine ObjectBase::IHideHp() {
  Object* bar = BarObject();
  bar->SetActive(true);
  co_await Seconds(kHideBarAfter);
  bar->SetActive(false);
}

Routine ObjectBase::IHurtDamage() {
  co_await Seconds(kDamageGather);
  // The sum is read after the wait, so it includes the hits that came during it.
  InitEffectDamage(m_currentDamage);
  m_currentDamage = 0;
}

void ObjectBase::InitEffectDamage(int damage) {
  // The number comes out of the body where shots land, not the feet; the template's own height is an offset over it.
  const Vec2 body = center ? center->Position() : Position();
  const Vec2 at{body.x + Random::Float(-kNumberSpread, kNumberSpread), body.y + m_effectDamage->LocalPosition().y};
  Object& number = Spawn(*m_effectDamage, object().Parent(), at);
  if (auto* shown = number.Get<DamageNumber>()) shown->Init(damage * kShownDamageScale, object());
  // Lets the next hit start a new batch; while this stays set, no further number is begun.
  m_damagePending = false;
}

void ObjectBase::InitEffectBlood() {
  const Vec2 at = center->Position();
  Spawn(*m_effectBlood, object().Parent(), at).Destroy(kBloodLife);
}

void ObjectBase::InitSpineScale() { m_baseSpineScale = spine->object().LocalScale(); }

void ObjectBase::Dead() {
  ChallengeController::BoostHealOnKill();
  // A wave looks for a member whose `isDead` is true, so hit points must already be 0 here.
  ChallengeController::UpdateMonstersWave();
}

Routine ObjectBase::IHurt() {
  // The killing hit starts this routine too, with the points already at 0.
  if (lockHurt || m_currentHp <= 0) co_return;
  if (!hurting) DOSlowSpeed();
  hurting = true;
  Ref<TrackEntry> hit = spine->SetAnimation(0, kHitClip, false);
  if (hit) {
    const float length = hit->EndTime();
    // The wait also ends if the track entry is gone, as its time can no longer be read.
    co_await Until([hit, length] { return !hit || hit->Time() >= length; });
  }
  // Death during the clip leaves the speed slowed and does not bring the looping clip back.
  if (m_currentHp <= 0) co_return;
  if (hurting) DoResumeSpeed();
  hurting = false;
  if (!lockHurt && !m_lastAnim.empty()) spine->SetAnimation(0, m_lastAnim, true);
}

void ObjectBase::PopCoins(int coins, Object& parent) {
  if (!coinEffect) return;
  // The popup is a template of its own, so it is put where the enemy is, not at its local place under `parent`.
  const Vec2 at = center->Position();
  if (auto* popup = Instantiate(coinEffect->object(), &parent, at).Get<CoinPopup>()) popup->Init(coins, parent);
}
