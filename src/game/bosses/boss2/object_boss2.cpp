/*
 * Runs the fight as a chain in which one attack starts the next. StartBoss opens with
 * PunchHorizontal; a completed punch clip reaches OnAnimComplete, which repeats the punch, moves
 * on to the roar and PunchDown, or hands over to FireRocket. FireRocket leads back to
 * PunchHorizontal directly or through Summon, whose completed clip empties the meter. Fists, dust
 * and rockets run beside this chain, set off by timers and rig events. The attack steps test
 * isStop() as they begin, so a state of Dead halts the chain even while isDead() is false.
 */
#include "game/bosses/boss2/object_boss2.h"

#include "engine/scene/templates.h"
#include "game/bosses/boss_homing_rocket.h"
#include "game/core/game_constant.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/sound_manager.h"
#include "game/monsters/player_contact.h"

REGISTER_COMPONENT(ObjectBoss2);
REGISTER_COMPONENT(ObjectBoss2Child);
REGISTER_COMPONENT(ObjectBoss2Dust);

namespace {
constexpr std::string_view kEventAttack = "attack";
constexpr std::string_view kFistIdle = "attack_2_idle";

}  // namespace

void ObjectBoss2::Describe(Fields& f) {
  ObjectBoss::Describe(f);
  f("m_bulletSpeed", m_bulletSpeed)("m_angryHpRatio", m_angryHpRatio)("m_powerAngry", m_powerAngry)(
      "m_trailDamage", m_trailDamage)("m_maxQuantityDust", m_maxQuantityDust)
      .Required("m_collider", m_collider)
      .Required("m_hand", m_hand)
      .Required("m_body", m_body)
      .Required("m_bulletRocket", m_bulletRocket)
      .Required("m_trail", m_trail)
      .Required("m_dust", m_dust)
      .Optional("m_summonMonster", m_summonMonster)
      .Required("m_skeletonGhost", m_skeletonGhost)("m_audioExplode", m_audioExplode)("m_colorAttack", m_colorAttack)(
          "m_colorAngry", m_colorAngry);
}

void ObjectBoss2::OnUpdate() {
  ObjectBoss::OnUpdate();
  // Turning is limited to Idle, so an attack keeps the facing it started with.
  if (!player || isDead() || m_state != State::Idle) return;
  object().SetLocalScale(player.Position().x > Position().x ? Vec2{-1, 1} : Vec2{1, 1});
}

void ObjectBoss2::Init() {
  spine->Tracks().onComplete.Subscribe(this, &ObjectBoss2::OnAnimComplete);
  m_aimFireAttackLeft = spine->FindBone("bone_fire_attack_4_L");
  m_aimFireAttackRight = spine->FindBone("bone_fire_attack_4_R");
  if (player) Run(WaitingPlayerGround());
  CreateDust();
}

Routine ObjectBoss2::WaitingPlayerGround() {
  // The floor height is taken from the hero's first landing, because he may still be in the air
  // when the boss is set up. Fists use it later as their y.
  co_await Until([this] { return !player || player.IsGround(); });
  if (player) m_groundY = player.Position().y;
}

void ObjectBoss2::CreateDust() {
  const float step = object().LocalScale().x > 0 ? kPuffSpacing : 0;
  for (int k = 0; k < m_maxQuantityDust; ++k) {
    // The puffs hang under the trail object and are found again as its children by Puffs(), so
    // anything else placed there would be treated as a puff. With a positive x scale and six puffs
    // they stand at x -0.5, -1.5 and so on to -5.5.
    Object& puff = Instantiate(*m_dust, m_trail.Get());
    puff.SetActive(false);
    puff.SetLocalPosition({-kPuffOffset - step * static_cast<float>(k), 0});
  }
}

std::vector<Object*> ObjectBoss2::Puffs() const { return m_trail->Children(); }

float ObjectBoss2::PlayClip(std::string_view clip, bool loop, float speed) {
  Ref<TrackEntry> entry = spine->SetAnimation(0, clip, loop);
  // A clip that can't start counts as zero seconds long, so a routine waiting on the result still
  // goes on.
  if (!entry) return 0;
  entry->timeScale = speed;
  return entry->EndTime();
}

Routine ObjectBoss2::StartBoss() {
  m_state = State::Idle;
  PlayClip(animIdle, true);
  co_await Seconds(kStartWait);
  m_countRocket = 0;
  m_countPunchDown = 0;
  m_countPunchHorizontal = 0;
  PunchHorizontal();
}

void ObjectBoss2::UpdateColorGhost(Color color) { m_skeletonGhost->SetColor(color); }

void ObjectBoss2::PunchHorizontal() {
  if (isStop()) return;
  m_state = State::Attack;
  ActiveGhost(true);
  // Counts only punches begun while doubling() holds. If the threshold is crossed in the middle of
  // an uncounted punch, that punch ends with the count at 0 and a full pair still follows, three
  // punches in a row.
  if (doubling()) ++m_countPunchHorizontal;
  const bool phase = m_isAngry() && m_readyPower;
  UpdateColorGhost(phase ? m_colorAngry : m_colorAttack);
  SoundManager::PlaySound(GameConstant::AUDIO_BOSS_MONKEY_CHARGE, false);
  PlayClip(ANIM_ATTACK_1, false, phase ? kFastPunch : 1);
}

void ObjectBoss2::OnAnimComplete(TrackEntry& entry) {
  const std::string_view name = entry.Name();
  if (name == kHit) {
    if (!isDead() && m_state == State::Idle) PlayClip(animIdle, true);
  } else if (name == ANIM_ATTACK_1) {
    if (!m_isAngry()) ActiveGhost(false);
    if (doubling()) {
      if (m_countPunchHorizontal < kPair) {
        PunchHorizontal();
        return;
      }
      // The power phase begins here, after a finished pair with the meter full, and not at the hit
      // that filled it. From now on Untouchable() holds, until OnCompleteSummon clears the flag.
      if (m_isAngry()) m_readyPower = true;
      m_countPunchHorizontal = 0;
    }
    RunLoop(WaitingPunchDown());
  } else if (name == ANIM_ATTACK_2) {
    if (!doubling()) {
      PunchHorizontal();
    } else if (m_countPunchDown < kPair) {
      // The first counted punch ends with the count at 1 and is repeated; the second ends with 2,
      // which resets the count and brings on the rockets.
      PunchDown();
    } else {
      m_countPunchDown = 0;
      RunLoop(FireRocket());
    }
  } else if (name == kDead) {
    GameController::ActiveMagnet();
    object().Destroy();
  }
}

Routine ObjectBoss2::WaitingPunchDown() {
  if (isStop()) co_return;
  SoundManager::PlaySound(GameConstant::AUDIO_BOSS_MONKEY_ROAR, false);
  co_await Seconds(PlayClip(ANIM_ATTACK_3, false));
  PunchDown();
}

void ObjectBoss2::PunchDown() {
  if (isStop()) return;
  m_state = State::Attack;
  if (doubling()) ++m_countPunchDown;
  if (Ref<TrackEntry> entry = spine->SetAnimation(0, ANIM_ATTACK_2, false); entry && m_isAngry() && m_readyPower) {
    UpdateColorGhost(m_colorAngry);
    // Listens on this one track entry, so the wave belongs to this punch and ordinary ground
    // punches send none.
    entry->onEvent.Subscribe(this, &ObjectBoss2::OnEffectTrail);
  }
  RunLoop(EffectPunchDown());
}

Routine ObjectBoss2::EffectPunchDown() {
  if (isStop()) co_return;
  co_await Seconds(kFistDelay);
  SoundManager::PlaySound(GameConstant::AUDIO_BOSS_LANDING, false);
  GameController::ShakeCamera();
  // The hero's x is read after the delay, so the fist comes up where he is now, not where he was
  // when the punch began. The stored floor height keeps it on the ground even if he is jumping.
  const Vec2 at{player.Position().x, m_groundY};
  Object& made = Instantiate(*m_hand, object().Parent(), at);
  const Ref<Object> fist = &made;
  // Listed so that ClearFists can remove it if the fight stops while the fist is out.
  m_bullet.push_back(fist);
  made.SetActive(true);
  for (auto* child : made.GetAllInChildren<ObjectBoss2Child>()) child->SetBoss(*this);
  Ref<SkeletonAnimation> skeleton = made.GetInChildren<SkeletonAnimation>();
  float length = 0;
  if (skeleton) {
    if (Ref<TrackEntry> entry = skeleton->SetAnimation(0, ANIM_ATTACK_2, false)) length = entry->EndTime();
  }
  co_await Seconds(length);
  // The fist may be gone by now: cleared by a stop, or with the level.
  std::erase(m_bullet, fist);
  if (!fist) co_return;
  float sink = 0;
  if (skeleton) {
    if (Ref<TrackEntry> entry = skeleton->SetAnimation(0, kFistIdle, false)) sink = entry->EndTime();
  }
  // By now the fist has left m_bullet, so ClearFists no longer reaches it and this delayed destroy
  // removes it.
  fist->Destroy(sink + kFistLinger);
}

Routine ObjectBoss2::FireRocket() {
  if (isStop()) co_return;
  m_state = State::Idle;
  PlayClip(animIdle, true);
  ShowStun(false);
  m_state = State::Fire;
  SoundManager::PlaySound(GameConstant::AUDIO_BOSS_START, false);
  co_await Seconds(PlayOnceHearing(ANIM_ATTACK_ROCKET, &ObjectBoss2::OnFireEvent));
  // Counts volleys: after the first it is 1 and the routine starts itself again, after the second
  // it is 2, goes back to 0 and the chain moves on.
  ++m_countRocketAngry;
  if (isStop()) co_return;
  if (m_countRocketAngry < kPair) {
    RunLoop(FireRocket());
    co_return;
  }
  m_countRocketAngry = 0;
  if (m_isAngry() && m_readyPower) {
    Summon();
  } else {
    PunchHorizontal();
  }
}

void ObjectBoss2::OnFireEvent(TrackEntry& /*entry*/, const RigEvent& event) {
  if (event.name != kEventAttack) return;
  // Two rockets leave on each "attack" event. m_countRocket goes on counting across events, and
  // Rocket() takes the left launcher for even values and the right for odd ones, so 0 and 1 fire
  // left, then right.
  for (int i = 0; i < kPair; ++i) {
    Rocket();
    ++m_countRocket;
  }
}

void ObjectBoss2::Rocket() {
  const SkeletonBone& bone = m_countRocket % 2 == 1 ? m_aimFireAttackRight : m_aimFireAttackLeft;
  // Without the bone the rocket starts from the boss's own position.
  const Vec2 muzzle = bone ? bone.WorldPosition() : Position();
  BossHomingRocket::Launch(*m_bulletRocket, *this, muzzle, player.Position() + Vec2{0, kRocketAim}, m_bulletSpeed);
}

void ObjectBoss2::Summon() {
  Ref<TrackEntry> entry = spine->SetAnimation(0, ANIM_ATTACK_3, false);
  if (!entry) return;
  // Both handlers sit on this entry: the event in mid-clip calls the monsters, and the completion
  // ends the phase and restarts the punches. The chain has no other way on from here.
  entry->onEvent.Subscribe(this, &ObjectBoss2::OnSummonMonster);
  entry->onComplete.Subscribe(this, &ObjectBoss2::OnCompleteSummon);
}

void ObjectBoss2::OnSummonMonster(TrackEntry& entry, const RigEvent& event) {
  if (entry.Name() == ANIM_ATTACK_3 && event.name == kEventAttack && m_summonMonster) {
    m_summonMonster->ActiveMonster();
  }
}

void ObjectBoss2::OnCompleteSummon(TrackEntry& entry) {
  if (entry.Name() != ANIM_ATTACK_3) return;
  // The meter and the flag are cleared before PunchHorizontal, which reads both to choose its
  // colour and speed.
  m_hurtDamage = 0;
  GameController::UpdateProgressBossPower(0);
  m_readyPower = false;
  ActiveGhost(false);
  PunchHorizontal();
}

void ObjectBoss2::OnEffectTrail(TrackEntry& entry, const RigEvent& event) {
  if (entry.Name() == ANIM_ATTACK_2 && event.name == kEventAttack) RunLoop(IShowTrail());
}

Routine ObjectBoss2::IShowTrail() {
  // Hiding runs alongside the bursts. With six puffs, a burst starts about every 0.2 s while the
  // hiding takes one puff every 0.5 s, so four are hidden by 2 s; the bursts and the linger end at
  // about 2.2 s, and HideTrail then takes the last two.
  RunLoop(IHideTrail());
  for (Object* puff : Puffs()) {
    const Ref<Object> kept = puff;
    if (m_audioExplode) SoundManager::PlaySound3D(m_audioExplode, kExplodeHearing, false, puff->Position());
    GameController::ShakeCamera();
    auto* collider = puff->Get<Collider>();
    if (collider) collider->SetEnabled(true);
    puff->SetActive(true);
    co_await Seconds(kPuffBurst);
    // The puff may be destroyed during the wait, so its reference is tested before the collider is
    // touched.
    if (kept && collider) collider->SetEnabled(false);
    co_await Seconds(kPuffGap);
  }
  co_await Seconds(kTrailLinger);
  HideTrail();
}

Routine ObjectBoss2::IHideTrail() {
  for (Object* puff : Puffs()) {
    const Ref<Object> kept = puff;
    co_await Seconds(kPuffHide);
    if (kept) kept->SetActive(false);
  }
}

void ObjectBoss2::HideTrail() {
  for (Object* puff : Puffs()) {
    // A puff cut off in mid-burst must not go on hurting when it shows again.
    if (auto* collider = puff->Get<Collider>()) collider->SetEnabled(false);
    puff->SetActive(false);
  }
}

void ObjectBoss2::OnTrailTriggerEnter(const Collider& other) {
  if (PlayerContact::IsPlayer(other)) GameController::UpdateHealth(-m_trailDamage);
}

void ObjectBoss2::Flinch() {
  // A punch moves the chain on when its clip completes, so a hit clip put on the same track would
  // cut the chain.
  if (m_state != State::Attack) PlayClip(kHit, false);
}

void ObjectBoss2::OnHitTaken(int taken) {
  m_hurtDamage += static_cast<float>(taken);
  GameController::UpdateProgressBossPower(BossMeter::Ratio(m_hurtDamage, m_powerAngry));
}

void ObjectBoss2::OnTriggerEnter(Collider& other) { TouchPlayer(other); }

void ObjectBoss2::Dead() {
  ObjectBoss::Dead();
  SoundManager::PlaySound(GameConstant::AUDIO_BOSS_DEAD, false);
  m_state = State::Dead;
  m_collider->SetEnabled(false);
  m_body->SetActive(false);
  // The shake lasts half the death clip, 1 s for a clip of 2 s. The completion of that clip
  // destroys the object in OnAnimComplete.
  Run(IShakeDead(kDeadShake * PlayClip(kDead, false)));
  GameController::ActiveCoin(true);
  ActiveGhost(false);
  HideTrail();
}

void ObjectBoss2::ClearFists() {
  for (const Ref<Object>& fist : m_bullet) {
    if (fist) fist->DestroyNow();
  }
  m_bullet.clear();
}

void ObjectBoss2::OnFinish(bool /*isFinish*/) {
  ClearFists();
  if (isDead()) return;
  // Dead serves here as a stop mark for a boss that still has health: isStop() turns true and
  // waiting attack steps give up at their next test.
  m_state = State::Dead;
  PlayClip(animIdle, true);
  ShowStun(false);
}

void ObjectBoss2::OnResetSavePoint(std::optional<Vec2> /*position*/) {
  if (isDead()) return;
  ClearFists();
  StopLoop();
  // Stopping the loop can leave puffs showing with their colliders on, so they are put away by
  // hand. StartBoss then sets the state back to Idle, which also lifts the stop mark left by
  // OnFinish.
  HideTrail();
  RunLoop(StartBoss());
}

void ObjectBoss2Child::OnTriggerEnter(Collider& other) {
  // A fist gets its boss from EffectPunchDown; a hitbox with no boss does no harm.
  if (m_boss && !m_boss->isDead() && PlayerContact::IsPlayerCharacter(other)) {
    GameController::UpdateHealth(-m_boss->bossDamage);
  }
}

void ObjectBoss2Dust::OnTriggerEnter(Collider& other) {
  // The boss is looked up through the parents, so the trail object that holds the puffs must sit
  // below it in the scene.
  if (auto* boss = object().GetInParents<ObjectBoss2>(); boss && !boss->isDead()) boss->OnTrailTriggerEnter(other);
}
