/*
 * Prepares hidden copies of a monster and later wakes them one per frame. Prepare sends scale and
 * power and hides the copy; IReborn places it, activates it and sends the remaining settings.
 * Messages that need an answer go through SendRequired, which logs an error and carries on.
 */
#include "game/monsters/monster_revive.h"

#include "engine/core/random.h"
#include "engine/scene/templates.h"
#include "game/combat/object_base.h"

namespace MonsterRevive {
namespace {
constexpr float kEffectScale = 1.25f;
constexpr float kEffectLife = 1.5f;  // seconds
}  // namespace

Vec2 Place(Vec2 position, int index) {
  // Odd indexes go left: from x 10, index 3 gives step -3 and x 8.5.
  const int step = index % 2 == 1 ? -index : index;
  return {position.x + static_cast<float>(step) * kSpacing, position.y};
}

void SendRequired(Object& copy, std::string_view message, const std::any& argument) {
  if (!copy.Send(message, argument)) Log::Error("{}: nothing answers \"{}\"", copy.Path(), message);
}

void Prepare(Object& copy, Vec2 scale, float powerRatio) {
  SendRequired(copy, "InitScale", scale);
  SendRequired(copy, "InitPower", powerRatio);
  copy.SetLocalScale(scale);
  copy.SetActive(false);
}

Routine IReborn(Vec2 position, Batch batch) {
  for (std::size_t i = 0; i < batch.monsters.size(); ++i) {
    Object* copy = batch.monsters[i].Get();
    // A skipped copy takes no frame, and the others keep the places their indexes give them.
    if (!copy) continue;
    copy->SetPosition(Place(position, static_cast<int>(i)));
    copy->SetActive(true);
    SendRequired(*copy, "InitDirection", Random::Int(0, 2) == 0 ? -1 : 1);
    SendRequired(*copy, "InitSpineScale", batch.spineScale);
    // A plain Send, so a copy that does not summon logs no error.
    if (batch.stopSummons) copy->Send("InitSummon");
    if (!batch.startAnim.empty()) SendRequired(*copy, "InitAnimation", batch.startAnim);
    if (batch.effect) {
      Object& puff = Spawn(*batch.effect, copy->Parent(), copy->Position());
      puff.SetLocalScale(kEffectScale);
      Log::Info("[DEBUG] - Name Summon = {} - Position = ({}, {})", copy->Name(), puff.Position().x, puff.Position().y);
      puff.Destroy(kEffectLife);
    }
    co_await NextFrame();
  }
}

}  // namespace MonsterRevive
