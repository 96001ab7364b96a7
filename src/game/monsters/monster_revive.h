#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

/// How hidden copies of a monster come back, one a frame: split copies at their owner's death, summoned ones where
/// the summoner asks.
namespace MonsterRevive {

inline constexpr float kSpacing = 0.5f;  // units between neighbouring copies

/// Where the `index`-th copy of a batch stands: they fan out around the point, 0, -0.5, +1, -1.5, +2...
Vec2 Place(Vec2 position, int index);
/// Sends the messages that turn a copy into a smaller, weaker monster of its own, then hides it.
void Prepare(Object& copy, Vec2 scale, float powerRatio);
/// A copy that must answer `message`, or the content is wrong.
void SendRequired(Object& copy, std::string_view message, const std::any& argument = {});

/// Settings of a batch that one call revives.
struct Batch {
  std::vector<Ref<Object>> monsters;
  std::string startAnim;
  Vec2 spineScale{1, 1};
  /// Sent "InitSummon": split copies of a summoner stop summoning.
  bool stopSummons = false;
  /// A puff made where each copy appears, destroyed after `effectLife` seconds.
  Ref<Object> effect;
};

/// Brings the copies back, one a frame; copies that are gone are skipped.
Routine IReborn(Vec2 position, Batch batch);

}  // namespace MonsterRevive
