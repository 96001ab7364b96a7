/*
 * Sends boxes and the hero through paired portals and checks where they come out, how fast, and
 * what the crossing does to the challenge wave. Two portals form a pair when the public key of one
 * is the private key of the other. The wave and the point event are shared game state, so the
 * second test sets the wave itself and counts events from zero.
 */
#include "carrier_fixture.h"
#include "engine/physics/rigidbody.h"
#include "game/core/hubs/challenge_controller.h"

namespace {

using PortalTest = CarrierTest;

// Portal A at x = 5 sends to portal B at x = 30, whose exit points right.
TEST_F(PortalTest, ATravellerLeavesThePairedPortalAsFastAsItWentIn) {
  Place(R"({"template": "teleport", "position": [5, 0], "ObjectTeleport": {"m_privateKey": "a", "m_publicKey": "b"}})");
  Place(
      R"({"template": "teleport", "position": [30, 0], "ObjectTeleport": {"m_privateKey": "b", "m_publicKey": "a"}})");
  RunFrames(2);
  // Weightless, it goes in at (3, -4) as it was thrown.
  Object& box = Place(R"({"template": "box", "position": [4.5, 0.5]})");
  Rigidbody* body = box.Find("body")->Get<Rigidbody>();
  // Without gravity the speed at the portal is still the thrown one: the length of (3, -4) is 5,
  // which is what the exit velocity must show.
  body->SetGravityScale(0);
  body->SetVelocity({3, -4});
  // The portals stand at 5 and 30, so passing 25 within a second can only mean a jump.
  ASSERT_TRUE(RunUntil([&] { return body->object().Position().x > 25; }, 1));
  const Vec2 out = body->Velocity();
  EXPECT_NEAR(out.x, 5, 0.05f) << "all of its speed, along the exit";
  EXPECT_NEAR(out.y, 0, 0.05f);
  RunSeconds(1);
  EXPECT_GT(body->object().Position().x, 30) << "it came out in front and was not sent back";
}

TEST_F(PortalTest, OnlyTheHeroPassingATransferPortMovesTheArenaOnToItsNextWave) {
  Place(R"({"template": "transfer-port", "position": [8, 0],
    "ObjectTransferPort": {"m_privateKey": "in", "m_publicKey": "out"}})");
  Place(R"({"template": "transfer-port", "position": [30, 0],
    "ObjectTransferPort": {"m_privateKey": "out", "m_publicKey": "in"}})");
  MainModel::waveChallenge = 1;
  int points = 0;
  Tracked listener;
  GameController::updatePointEvent.Subscribe(&listener, [&points] { ++points; });
  RunFrames(2);

  Object& box = Place(R"({"template": "box", "position": [8, 0.1]})");
  ASSERT_TRUE(RunUntil([&] { return box.Find("body")->Position().x > 25; }, 1)) << "the box still travels";
  // Longer than the 2.5 s after which a hero's crossing counts, so a late wave change would be
  // seen.
  RunSeconds(3);
  EXPECT_EQ(MainModel::waveChallenge, 1) << "a box does not skip a wave";
  EXPECT_EQ(points, 0);
  box.DestroyNow();

  Player& hero = Hero({6, 0.05f});
  RunSeconds(0.5f);
  Input::KeyDown("Right");
  // From the key press to the checks 2.8 s pass, so the hero must enter the port within the first
  // 0.3 s for the 2.5 s delay to have run out.
  RunSeconds(0.4f);
  Input::KeyUp("Right");
  RunSeconds(2.4f);
  EXPECT_GT(hero.Position().x, 29) << "the hero came out of the far port";
  EXPECT_EQ(MainModel::waveChallenge, 2) << "one wave on, 2.5 s after going in";
  EXPECT_EQ(points, 1) << "one target done";

  Input::KeyDown("Left");
  RunSeconds(1.5f);
  Input::KeyUp("Left");
  RunSeconds(3);
  EXPECT_LT(hero.Position().x, 29.5f) << "the arrival port sends nothing back";
  // A second crossing would have raised this to 3 by now, since the run after the key is released
  // outlasts the delay.
  EXPECT_EQ(MainModel::waveChallenge, 2);
}

}  // namespace
