// The packer judges where the hero can get to in a level by a model of his run and jump (tools/pack/hero_moves.h). Here
// the real controller makes the same moves on the same ground, and the model must land where the hero does.

#include <fmt/format.h>

#include "engine/scene/templates.h"
#include "player_fixture.h"
#include "reach.h"

namespace {

constexpr float kPlaceTolerance = 0.3f;  // units between where the model and the hero come to stand

enum class Shape { Block, Ledge, TileLedge };

struct Sample {
  const char* what;
  float blockLeft;    // something standing 2 units wide on the roof from here
  float blockHeight;  // units up to its top
  Shape shape;        // a block of ground; only its top 0.4 units, held only from above; that as a row of cells
  int held;           // physics steps that Right is held after the jump
};

const Sample kSamples[] = {
    {"up a block three high, brushing its side on the way", 2, 3, Shape::Block, 24},
    {"against a block four high, which no jump clears", 2, 4, Shape::Block, 24},
    {"across open roof, the block far off", 12, 3, Shape::Block, 24},
    {"up through a ledge overhead, onto its top", -1, 3, Shape::Ledge, 6},
    {"onto a ledge of cells higher than the jump, its feet lifted out of the cells", -1, 4, Shape::TileLedge, 6},
};
constexpr float kLedgeDepth = 0.4f;

class ReachModelTest : public HeroTest, public testing::WithParamInterface<Sample> {};

TEST_P(ReachModelTest, TheModelLandsWhereTheControllerDoes) {
  std::vector<std::string> problems;
  FieldReader reader("player", nullptr, &problems);
  const std::optional<HeroMotion> motion =
      HeroMotion::Of(Templates::Expand(Data::Map({{"template", std::string("player")}}), reader));
  ASSERT_TRUE(motion);
  const Sample& sample = GetParam();
  {
    Terrain terrain;
    terrain.Add({{{static_cast<float>(kLeft), -2}, {static_cast<float>(kLeft + kCells), 0}},
                 Block::Kind::Solid,
                 -1,
                 -1,
                 0,
                 true});
    if (sample.shape == Shape::TileLedge) {
      const float bottom = sample.blockHeight - 1;
      Make(fmt::format(R"({{"layer": "ground", "tag": "ground", "position": [{}, {}], "OneWayPlatform": {{}},
                           "TileCollider": {{"size": [2, 1], "cells": [1, 1], "cellSize": 1}}}})",
                       sample.blockLeft, bottom));
      terrain.Add({{{sample.blockLeft, bottom}, {sample.blockLeft + 2, sample.blockHeight}},
                   Block::Kind::Ledge,
                   -1,
                   -1,
                   0,
                   true});
    } else {
      const bool ledge = sample.shape == Shape::Ledge;
      const float bottom = ledge ? sample.blockHeight - kLedgeDepth : 0;
      Make(fmt::format(R"({{"layer": "ground", "tag": "ground", "position": [{}, {}], {}
                           "BoxCollider": {{"size": [2, {}], "offset": [1, {}]}}}})",
                       sample.blockLeft, bottom, ledge ? R"("OneWayPlatform": {},)" : "", sample.blockHeight - bottom,
                       (sample.blockHeight - bottom) / 2));
      terrain.Add({.bounds = {{sample.blockLeft, bottom}, {sample.blockLeft + 2, sample.blockHeight}},
                   .kind = ledge ? Block::Kind::Ledge : Block::Kind::Solid});
    }
    const Vec2 start = m_player->Position();
    // The key is let go at a frame's update, after that frame's step: the run lasts one step more than it is held.
    const auto landing = MoveHero(terrain, *motion, start, {.jump = true, .direction = 1, .to = sample.held + 1}, 0);
    ASSERT_TRUE(landing) << sample.what;

    // A key takes effect at the next frame's physics step: the jump and the run start together there.
    Input::KeyDown("Right");
    Input::KeyDown("Space");
    RunFrames(1);
    Input::KeyUp("Space");
    RunFrames(sample.held);
    Input::KeyUp("Right");
    RunSeconds(1.5f);
    const Vec2 stood = m_player->Position();
    EXPECT_NEAR(landing->feet.x, stood.x, kPlaceTolerance) << sample.what;
    EXPECT_NEAR(landing->feet.y, stood.y, kPlaceTolerance) << sample.what;
  }
}

INSTANTIATE_TEST_SUITE_P(Samples, ReachModelTest, testing::ValuesIn(kSamples));

}  // namespace
