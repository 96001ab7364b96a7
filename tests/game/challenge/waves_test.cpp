/*
 * Checks how a wave counts its enemies and what it signals when the last one falls, then how the
 * strip of wave marks follows. An enemy's death reaches its own wave, and the last one asks the
 * hub for slow motion with a callback that pans to the way on. No arena screen runs here: the
 * fixture records the request, and a test calls the callback by hand. A frame must run after a
 * wave is made, so that it has gathered its members before one is killed.
 */
#include <fmt/format.h>

#include "challenge_fixture.h"
#include "engine/render/draw.h"
#include "game/challenge/challenge_stage.h"
#include "game/challenge/progress_bar.h"
#include "game/challenge/wave_challenge.h"

REGISTER_COMPONENT(StandInEnemyForChallengeTests);

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Waves : public ChallengeTest {
 protected:
  /// A wave of `count` enemies "e1".., the way on at (20, 1).
  WaveChallenge& AddWave(int wave, int count, bool last = false) {
    std::string members;
    for (int i = 1; i <= count; ++i) {
      // Members are numbered from 1 and joined by commas: a count of 2 gives "e1": {...},"e2":
      // {...}. Enemy finds them by these names.
      members += (i > 1 ? "," : "") + std::string(R"("e)") + std::to_string(i) + R"(": {)" + kStandInEnemy + "}";
    }
    Object& object = Make(R"({"WaveChallenge": {"m_wave": )" + std::to_string(wave) + R"(, "m_isEndWave": )" +
                          (last ? "true" : "false") + R"(, "m_keyDoorHome": "exit", "m_outDoorNextWave": "way",
                          "m_virtualCamera": "camera"},
                          "children": {"way": {"position": [20, 1]}, "camera": {"active": false}, )" +
                          members + "}}");
    return *object.Get<WaveChallenge>();
  }
  static StandInEnemyForChallengeTests& Enemy(WaveChallenge& wave, int index) {
    return *wave.object().Find("e" + std::to_string(index))->Get<StandInEnemyForChallengeTests>();
  }
};

TEST_F(Waves, TheLastDeathOfAWaveSlowsTimeThenPansToTheWayOn) {
  WaveChallenge& wave = AddWave(1, 3);
  RunFrames(1);
  Enemy(wave, 1).Kill();
  Enemy(wave, 2).Kill();
  EXPECT_THAT(slowMotions, IsEmpty());
  EXPECT_EQ(wave.Left(), 1u);
  Enemy(wave, 3).Kill();
  // The hub is asked for two seconds once, at the third death and not at the earlier ones.
  EXPECT_THAT(slowMotions, ElementsAre(2));
  EXPECT_THAT(pans, IsEmpty());
  // Stands in for the end of the slow motion. The pan belongs to this callback, so it must not
  // have come before.
  afterSlowMotion();
  EXPECT_THAT(pans, ElementsAre(Vec2{20, 1}));
  EXPECT_THAT(keys, IsEmpty());
}

TEST_F(Waves, TheLastWaveOpensTheExitAtOnceAndDoesNotPan) {
  MainModel::remainPoint = 1;
  WaveChallenge& wave = AddWave(1, 1, true);
  RunFrames(1);
  Enemy(wave, 1).Kill();
  EXPECT_THAT(keys, ElementsAre("exit"));
  EXPECT_EQ(MainModel::remainPoint, 0);
  // The last wave asks for slow motion too: calling an empty std::function would throw here.
  afterSlowMotion();
  EXPECT_THAT(pans, IsEmpty());
}

// The model says wave 1 is being fought when an enemy of wave 2 dies. Counting by the model's wave
// would clear the first wave with its own enemy still alive and leave the second one short of a
// death.
TEST_F(Waves, ADeathCountsAgainstTheDeadEnemysOwnWave) {
  WaveChallenge& first = AddWave(1, 1);
  WaveChallenge& second = AddWave(2, 2);
  RunFrames(1);
  // Shot through the wall while the first wave is still being fought.
  Enemy(second, 1).Kill();
  EXPECT_EQ(first.Left(), 1u);
  EXPECT_EQ(second.Left(), 1u);
  Enemy(first, 1).Kill();
  EXPECT_TRUE(first.Cleared());
  MainModel::waveChallenge = 2;
  Enemy(second, 2).Kill();
  EXPECT_TRUE(second.Cleared());
}

// The wave must not judge by hit points alone: e2 has none because it never woke, and would pass
// for dead.
TEST_F(Waves, AMemberThatNeverCameIntoPlayIsNotDead) {
  WaveChallenge& wave = AddWave(1, 2);
  // Hidden by its spawner before it ever woke: no hit points, but alive.
  wave.object().Find("e2")->SetActive(false);
  RunFrames(1);
  EXPECT_EQ(wave.Left(), 2u);
  Enemy(wave, 1).Kill();
  EXPECT_EQ(wave.Left(), 1u);
  EXPECT_FALSE(wave.Cleared());
}

TEST_F(Waves, ClonesJoinTheirOwnersWaveOnce) {
  WaveChallenge& wave = AddWave(2, 1);
  WaveChallenge& other = AddWave(3, 1);
  RunFrames(1);
  Object& clone = Make("{" + kStandInEnemy + "}", &wave.object());
  // The clone is listed twice but counts once: 1 and 1 make 2, not 3. Both waves have a member
  // called "e1", so the owner has to be matched as an object and not by name.
  ChallengeController::AddMonsterToWave(wave.object().Find("e1"), {&clone, &clone});
  EXPECT_EQ(wave.Left(), 2u);
  EXPECT_EQ(other.Left(), 1u);
}

TEST_F(Waves, MembersNamedOnTheMapAreMovedBeneathTheirWave) {
  // The enemy stands beside the wave, not under it, and is tied to it only by its name in
  // m_members.
  Object& level = Make(R"({"children": {
    "loose": {"position": [7, 2], )" +
                       kStandInEnemy + R"(},
    "wave": {"WaveChallenge": {"m_wave": 1, "m_members": ["loose"], "m_virtualCamera": "camera"},
             "children": {"camera": {"active": false}}}}})");
  Object& loose = *level.Find("loose");
  Object& object = *level.Find("wave");
  RunFrames(1);
  EXPECT_EQ(loose.Parent(), &object);
  EXPECT_EQ(loose.Position(), (Vec2{7, 2}));
  EXPECT_EQ(object.Get<WaveChallenge>()->Left(), 1u);
}

TEST_F(Waves, AStageLeavesOutTheHarderEnemiesAndToughensTheRest) {
  struct Case {
    int stored;  // -1: nothing completed yet
    std::size_t members;
    int health;
  };
  // The stage played is the one after the stored stage, and it picks the entry of healthScale.
  // With 0 stored, stage 1 is played: 100 times 1.5 gives 150, and "medium", which starts from
  // stage 1, joins as the second member. With -1, stage 0 is played and it is left out.
  for (const Case& c : {Case{-1, 1, 100}, Case{0, 2, 150}, Case{1, 2, 200}}) {
    MainModel::starChallengeLevels.Clear();
    if (c.stored >= 0) MainModel::starChallengeLevels.Set(MainModel::challengeLevel, c.stored);
    Object& object = Make(R"({"WaveChallenge": {"m_wave": 1, "m_virtualCamera": "camera"}, "children": {
      "camera": {"active": false},
      "easy": {"ChallengeStage": {"healthScale": [1, 1.5, 2]}, )" +
                          kStandInEnemy + R"(},
      "medium": {"ChallengeStage": {"from": 1}, )" +
                          kStandInEnemy + R"(}}})");
    RunFrames(1);
    SCOPED_TRACE(c.stored);
    EXPECT_EQ(object.Get<WaveChallenge>()->Left(), c.members);
    EXPECT_EQ(object.Find("easy")->Get<ObjectBase>()->CurrentHp(), c.health);
  }
}

// The arenas' own spawner and monsters: one shot dead in the moment its spawner shows it, still switched off, dies
// where it was as any other, goes, and counts for its wave.
TEST_F(Waves, AMonsterShotDeadAsItsSpawnerShowsItCountsAndGoes) {
  // The templates named below are the game's own and come from the packed content, so it must be
  // mounted first.
  ASSERT_EQ(MountPackedContent(), "");
  struct Case {
    const char* kind;
    const char* fields;
  };
  const Case cases[] = {{"monster-staff", ""},
                        {"monster-rifle", ""},
                        {"monster-snapper", R"(, "ObjectMonsterFly2": {"m_path": [[4, 2], [12, 2]]})"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // The box is 1 high and centred at -0.5, so the ground's surface lies at y 0.
    Make(R"({"layer": "ground", "tag": "ground", "position": [0, -0.5], "BoxCollider": {"size": [60, 1]}})");
    // Doubled braces are fmt's way of writing a single one; the two plain pairs take the
    // template's name and the extra fields.
    Object& wave = Make(fmt::format(R"({{"template": "wave", "WaveChallenge": {{"m_wave": 1}}, "children": {{
        "monster": {{"template": "{}", "position": [4, 2]{}}},
        "spawner": {{"template": "spawner", "ObjectSpawnMonster": {{"_monsters": [{{"objectMonster": "monster"}}]}}}}}}}})",
                                    c.kind, c.fields));
    // The Ref turns false once the monster is destroyed, which is what the test waits for at the
    // end. The plain reference below must not be used after that.
    Ref<Object> monster = wave.Find("monster");
    auto& base = *monster->Get<ObjectBase>();
    RunFrames(1);
    wave.Find("spawner")->Send("Active");
    // Catches the short time in which the object is already active but its ObjectBase is not yet
    // enabled. The killing shot has to land there.
    ASSERT_TRUE(RunUntil([&] { return monster->IsActive(); }, 1));
    ASSERT_FALSE(base.IsEnabled()) << "still being shown";
    base.Hurt(base.CurrentHp());
    const Vec2 fell = monster->Position();
    ASSERT_TRUE(RunUntil([&] { return base.IsEnabled(); }, 1));
    RunSeconds(0.3f);
    ASSERT_TRUE(monster);
    EXPECT_LT((monster->Position() - fell).Length(), 0.1f) << "waking does not set the body going again";
    EXPECT_TRUE(RunUntil([&] { return !monster; }, 5)) << "the body goes";
    EXPECT_TRUE(wave.Get<WaveChallenge>()->Cleared());
    // Takes away the ground, the wave and the spawner, so the next kind starts in an empty scene.
    Scene::Clear();
  }
}

// A strip of wave marks made from one hidden item. Its marks are compared by sprite, so the packed
// content has to be mounted before the strip is made.
class Strip : public ChallengeTest {
 protected:
  Strip() {
    EXPECT_EQ(MountPackedContent(), "");
    bar = Make(R"({"Rect": {}, "ProgressBar": {"m_itemWave": "item", "m_content": ".",
                    "m_sprites": ["ui/challenge/wave-ahead", "ui/challenge/wave-done", "ui/challenge/wave-boss"]},
                  "children": {"item": {"active": false, "Rect": {}, "Image": {}}}})")
              .Get<ProgressBar>();
    // The looks are kept in the order of m_sprites: ahead, done, boss.
    for (auto type : {ProgressBar::WaveTye::Unknown, ProgressBar::WaveTye::Done, ProgressBar::WaveTye::Boss}) {
      looks.push_back(bar->SpriteOf(type));
      EXPECT_NE(looks.back(), nullptr);
    }
    RunFrames(1);
  }
  std::vector<const Sprite*> Shown() const {
    std::vector<const Sprite*> shown;
    for (const Ref<Image>& item : bar->Items()) shown.push_back(item->sprite);
    return shown;
  }
  std::vector<const Sprite*> looks;
  ProgressBar* bar;
};

TEST_F(Strip, MarksEveryWaveAndTheBossLastThenTheWaveLeftAsDone) {
  bar->OnInitProgressWave(5);
  const Sprite* todo = looks[0];
  const Sprite* boss = looks[2];
  EXPECT_THAT(Shown(), ElementsAre(todo, todo, todo, todo, boss));
  MainModel::waveChallenge = 1;
  // Moving on to wave 2 marks wave 1, the item at index 0. The mark changes only after a short
  // delay, so the old sprite is still there right after the call.
  ChallengeController::UpdateWaveChallenge(2);
  EXPECT_EQ(MainModel::waveChallenge, 2);
  EXPECT_EQ(Shown()[0], todo);
  RunSeconds(0.6f);
  EXPECT_EQ(Shown()[0], looks[1]);
  // The last wave keeps the boss's mark.
  ChallengeController::UpdateWaveChallenge(6);
  RunSeconds(0.6f);
  // Wave 6 of 5 means that the fifth has been left; its item at index 4 is not turned into a done
  // mark.
  EXPECT_EQ(Shown()[4], boss);
}

// Setting up for no waves must also clear the three marks made before.
TEST_F(Strip, NoWavesShowAnEmptyStrip) {
  bar->OnInitProgressWave(3);
  bar->OnInitProgressWave(0);
  RunFrames(1);
  EXPECT_THAT(Shown(), IsEmpty());
  // With no items left there is nothing to mark, and the delayed change must cope with that as
  // well.
  ChallengeController::UpdateWaveChallenge(1);
  RunSeconds(0.6f);
}

}  // namespace
