#include "game/level/level_effects.h"

#include <fmt/format.h>

#include <vector>

#include "engine/core/random.h"
#include "engine/ui/text_renderer.h"
#include "game/core/game_fixture.h"

namespace {

/// The level's damage number as its template has it, made at a spot in the level, with the hero at the origin.
class DamageNumbers : public GameTest {
 protected:
  DamageNumbers() {
    EXPECT_EQ(MountPackedContent(), "");
    Make(R"({"tag": "Player"})");
  }

  Object& Hit(Vec2 at, int damage) {
    Object& number = Make(R"({"DamageEffect": {"m_textDamage": "."},
                                "TextRenderer": {"text": "-0", "font": "title", "size": 0.45}})");
    number.SetPosition(at);
    number.Get<DamageEffect>()->Init(damage, &number);
    m_numbers.emplace_back(&number);
    return number;
  }

  static Bounds Box(const Object& number) { return number.Get<TextRenderer>()->DrawBounds(); }

  /// The first two numbers on screen whose labels overlap in this frame, or an empty text.
  std::string Overlapping() {
    std::vector<const Object*> shown;
    for (const Ref<Object>& number : m_numbers) {
      if (number) shown.push_back(number.Get());
    }
    for (std::size_t i = 0; i < shown.size(); ++i) {
      for (std::size_t j = i + 1; j < shown.size(); ++j) {
        const Bounds a = Box(*shown[i]);
        const Bounds b = Box(*shown[j]);
        if (a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y) {
          return fmt::format("numbers at ({:.2f}, {:.2f}) and ({:.2f}, {:.2f})", a.min.x, a.min.y, b.min.x, b.min.y);
        }
      }
    }
    return "";
  }

  std::vector<Ref<Object>> m_numbers;
};

TEST_F(DamageNumbers, NumbersOnScreenTogetherNeverOverlapWhateverFrameTheyCameIn) {
  struct TimedHit {
    int frame;  // of the run, at 60 a second
    Vec2 at;
  };
  struct Case {
    const char* name;
    std::vector<TimedHit> hits;
  };
  // A hit enemy's numbers come every quarter second at the most, a little to one side or the other; two enemies side
  // by side, or either side of the hero, each add theirs.
  const std::vector<Case> cases = {
      {"two in one frame", {{0, {3, 2}}, {0, {3.3f, 2}}}},
      {"a few frames apart", {{0, {3, 2}}, {4, {3.2f, 2}}, {9, {2.9f, 2}}}},
      {"one enemy under steady fire", {{0, {3, 2}}, {15, {3.4f, 2}}, {30, {2.6f, 2}}, {45, {3.1f, 2}}, {60, {3, 2}}}},
      {"the later one lands as the first drifts", {{0, {3, 2}}, {31, {3.5f, 2}}, {33, {3, 2.3f}}}},
      {"two enemies side by side", {{0, {3, 2}}, {2, {4, 2}}, {16, {3.2f, 2}}, {18, {4.1f, 2}}, {35, {3.6f, 2}}}},
      {"either side of the hero", {{0, {0.4f, 2}}, {3, {-0.4f, 2}}, {20, {0.2f, 2}}, {22, {-0.2f, 2}}}},
  };
  constexpr int kSeeds = 12;       // drifts of other lengths
  constexpr int kLifeFrames = 70;  // a number lives one second
  for (const Case& c : cases) {
    for (int seed = 1; seed <= kSeeds; ++seed) {
      SCOPED_TRACE(fmt::format("{}, seed {}", c.name, seed));
      Random::Seed(seed);
      std::size_t next = 0;
      const int last = c.hits.back().frame + kLifeFrames;
      for (int frame = 0; frame <= last; ++frame) {
        for (; next < c.hits.size() && c.hits[next].frame == frame; ++next) Hit(c.hits[next].at, 120);
        const std::string overlap = Overlapping();
        ASSERT_EQ(overlap, "") << "in frame " << frame;
        RunFrames(1);
      }
      for (const Ref<Object>& number : m_numbers) EXPECT_FALSE(number) << "every number goes once it has drifted";
      m_numbers.clear();
    }
  }
}

TEST_F(DamageNumbers, ANumberAloneStaysWhereItIsMadeAndDriftsUpAwayFromTheHero) {
  const Bounds first = Box(Hit({3, 2}, 120));
  RunFrames(90);  // the first has gone
  Object& alone = Hit({3, 2}, 120);
  EXPECT_FLOAT_EQ(Box(alone).min.y, first.min.y) << "nothing on screen to keep clear of";
  ASSERT_GT(first.max.x - first.min.x, 0.5f) << "the number has its width";
  RunFrames(50);
  EXPECT_GT(alone.Position().x, 3.4f) << "away from the hero on its left";
  EXPECT_GT(alone.Position().y, 2.4f) << "and up";
}

}  // namespace
