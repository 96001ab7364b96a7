/*
 * Runs emitters built from JSON and checks how many particles live, with a tolerance of one where
 * a continuous rate feeds them and exactly for bursts and manual emission.
 */
#include "engine/render/particle_system.h"
#include "test_atlas.h"

namespace {

TEST_F(DrawTest, ParticlesFollowTheRateAndLifetime) {
  Object& fountain = Make(R"({"ParticleSystem": {"rate": 20, "lifetime": 0.5, "speed": [1, 2], "spread": 90}})");
  ParticleSystem& particles = *fountain.Get<ParticleSystem>();
  RunSeconds(0.25f);
  // 20 a second for 0.25 seconds, too soon for any to have died.
  EXPECT_NEAR(particles.Count(), 5, 1);
  // Once the first have died, as many die as are born.
  RunSeconds(1);
  EXPECT_NEAR(particles.Count(), 10, 1);

  particles.Stop();
  // Outlasts the 0.5 second lifetime, so even the newest particle is gone.
  RunSeconds(0.6f);
  EXPECT_EQ(particles.Count(), 0);
  particles.Play();
  particles.Emit(3);
  // Exact, as no time has run since Play for the rate to add more.
  EXPECT_EQ(particles.Count(), 3);
  particles.Clear();
  EXPECT_EQ(particles.Count(), 0);
}

TEST_F(DrawTest, AOneShotBurstFallsAndDestroysItsObjectWhenDone) {
  // The Ref turns false once the object is destroyed; the component reference below must not be
  // used after that.
  Ref<Object> puff = Make(R"({"position": [3, 3], "ParticleSystem": {"looping": false, "duration": 0.2, "rate": 0,
                               "bursts": [{"time": 0, "count": 6}, {"time": 0.1, "count": 2}],
                               "lifetime": 0.5, "speed": 0, "gravity": 1, "maxParticles": 7,
                               "stopAction": "Destroy"}})");
  ParticleSystem& particles = *puff->Get<ParticleSystem>();
  RunFrames();
  EXPECT_EQ(particles.Count(), 6);
  RunFrames();
  EXPECT_LT(particles.DrawBounds().Center().y, 3);  // under gravity, off the emitter
  RunSeconds(0.2f);
  EXPECT_EQ(particles.Count(), 7);  // the cap holds back the second burst's last
  EXPECT_FALSE(particles.IsEmitting());
  RunSeconds(0.5f);
  EXPECT_FALSE(puff);
}

TEST_F(DrawTest, ParticlesAdvanceOutOfView) {
  MakeCamera();
  Object& far = Make(R"({"position": [100, 100], "ParticleSystem": {"rate": 10, "lifetime": 5}})");
  RunSeconds(1);
  Renderer::DrawFrame();
  EXPECT_EQ(Renderer::Stats().drawn, 0);
  // Nothing was drawn, yet 10 a second for one second are alive, none having reached 5 seconds.
  EXPECT_NEAR(far.Get<ParticleSystem>()->Count(), 10, 1);
}

}  // namespace
