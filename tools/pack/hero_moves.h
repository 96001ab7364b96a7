#pragma once

// The packer's model of the hero's run and jump: where a move of the controls takes him over what a level puts in
// his way. It steps as the controller and the physics do, without either.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/data.h"
#include "engine/core/math.h"

constexpr float kStep = 1.0f / 60;  // seconds of one physics step
constexpr int kLongestMove = 240;   // steps: a move still in the air after this never lands
constexpr float kSkin = 0.01f;      // units by which boxes must overlap to touch

/// How the hero runs and jumps: the player template's own settings.
struct HeroMotion {
  float run = 0;      // units a second, sideways, with no inertia
  float jump = 0;     // units a second, straight up, when a jump starts
  float gravity = 0;  // units a second squared, downwards
  float mass = 1;
  Vec2 size;  // the body's width and height, its feet at its position

  /// From an expanded player template; none when it lacks a field the hero moves by.
  static std::optional<HeroMotion> Of(const Data& hero);
};

/// Something the hero stands on or bumps into, as a box in world units.
struct Block {
  enum class Kind { Solid, Ledge };  // a ledge holds only what comes down on its top
  Bounds bounds;
  Kind kind = Kind::Solid;
  int door = -1;     // for a locked door: the key that opens it
  int carrier = -1;  // for a deck that moves: which carrier, and where along its way
  int station = 0;
  bool tile = false;  // a run of terrain cells, which lifts feet that sink into it onto its surface
};

/// What the hero's body meets in a level, found quickly by place.
class Terrain {
 public:
  void Add(const Block& block);
  /// The blocks that may meet a box, with the doors that `keys` (a bit per key) open left out.
  void Near(const Bounds& box, unsigned keys, std::vector<const Block*>& found) const;
  const std::vector<Block>& Blocks() const { return m_blocks; }

 private:
  void Index() const;

  std::vector<Block> m_blocks;
  // The blocks in each square of a grid over them all, made again at the first look after an Add.
  mutable std::vector<std::vector<int>> m_squares;
  mutable int m_left = 0;
  mutable int m_bottom = 0;
  mutable int m_columns = 0;
  mutable int m_rows = 0;
  mutable bool m_indexed = false;
  mutable std::vector<unsigned> m_seen;  // the look that last found each block, so that each is found once
  mutable unsigned m_look = 0;
};

/// The controls during one move, in physics steps from its start: `direction` (-1, 0 or 1) held from step `from` to
/// step `to`, after a jump at the start if `jump`. A move without a jump is a walk: it ends a stride on, and one
/// without a direction either only settles where the hero is. `launch` replaces the jump's speed when something
/// else throws the hero up (a spring, an updraft).
struct HeroMove {
  bool jump = false;
  std::optional<float> launch;
  int direction = 0;
  int from = 0;
  int to = 0;
};

/// Where a move ends: the feet, the block stood on, and the keys picked up on the way (a bit each).
struct HeroLanding {
  Vec2 feet;
  const Block* ground = nullptr;
  unsigned keys = 0;
};

/// A key lying somewhere in the level, as the area that picks it up.
struct KeyPlace {
  Bounds area;
  int key = 0;
};

/// The hero standing at `feet` makes `move`: where he stands again, or none if he never does within a few seconds
/// or a walk gets nowhere. Keys in `keys` open their doors; those in `lying` are picked up by touching them.
std::optional<HeroLanding> MoveHero(const Terrain& terrain, const HeroMotion& motion, Vec2 feet, const HeroMove& move,
                                    unsigned keys, const std::vector<KeyPlace>& lying = {});

/// Whether two boxes overlap by more than the skin.
bool Touch(const Bounds& a, const Bounds& b);

/// The hero's body with his feet at `feet`.
Bounds BodyAt(const HeroMotion& motion, Vec2 feet);
