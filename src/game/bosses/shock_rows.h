#pragma once

#include <functional>
#include <string>

#include "engine/physics/collider.h"
#include "engine/scene/component.h"

/// Two rows of ground blasts either side of a landed boss, each of at least five pieces (children of the row, each
/// with a trigger collider relayed to its boss): piece i of both rows bursts at 0.2·i s, hurts for 0.1 s and goes
/// at 0.5·(i + 1) s. The fifth and sixth bosses, in the levels and the arenas, each keep one, and run its routines in
/// their attack loop.
struct ShockRows {
  static constexpr int kPieces = 5;
  static constexpr float kHurtSeconds = 0.1f;
  static constexpr float kGap = 0.1f;       // seconds after a piece stops hurting before the next bursts
  static constexpr float kHideStep = 0.5f;  // seconds between the pieces going
  static constexpr float kLinger = 1;       // seconds after the last piece before the rows are cleared
  static constexpr float kHearing = 20;     // units at which a level boss's blasts are heard

  /// The rows and their blast's sound, listed among their boss's own settings.
  void Describe(Fields& f);
  /// A piece touched `other`: the hero takes `damage`.
  static void Touch(const Collider* other, int damage);
  /// Bursts the pieces; `run` starts the routine that hides them alongside.
  Routine IShowTrail(std::function<void(Routine)> run) const;
  Routine IHideTrail() const;
  void HideTrail() const;

  Ref<Object> left;
  Ref<Object> right;
  std::string sound;
  /// Units at which each blast is heard.
  float hearing = kHearing;

 private:
  static Object* Piece(const Ref<Object>& row, int index);
  static void Switch(Object* piece, bool on);
};
