/*
 * Checks when component hooks run, what handles do once their object is gone, and how templates
 * are built, overridden and cloned. A Probe writes each hook and its object's name to one shared
 * list, and a test takes that list to compare the order. A test can also plant a function in a
 * Probe to destroy, spawn or fail in the middle of a hook. Definitions are JSON whose keys match
 * what the Probe describes.
 */
#include "engine/core/content.h"
#include "support/harness.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::vector<std::string> g_calls;

// Empties the list as it returns it, so each check sees just the calls since the last one. A bare
// call throws away setup noise.
std::vector<std::string> TakeCalls() { return std::exchange(g_calls, {}); }

enum class Mood { Grumpy = -1, Calm, Angry };

struct Stop {
  Ref<Object> place;
  float wait = 0;
  void Describe(Fields& f) { f("place", place)("wait", wait); }
};

/// Writes down its hooks, and lets a test act from inside them.
class Probe : public Component {
 public:
  // The names given here are the keys definitions use and the paths that complaints quote.
  // Offering Count as an action lets a callback reach it although it is private.
  void Describe(Fields& f) override {
    f("order", order)("other", other)("stops", stops)("mood", mood)("done", done).Action("Count", &Probe::Count);
  }
  int Order() const override { return order; }

  int order = 0;
  Ref<Probe> other;
  std::vector<Stop> stops;
  Mood mood = Mood::Calm;
  Callback done;
  // Not described, so cloning does not carry it over.
  int count = 0;
  std::function<void(std::string_view)> inHook;

 private:
  void Count(int amount) { count += amount; }
  void Note(std::string_view hook) {
    // Written before the planted function runs, because that function may destroy this object or
    // be abandoned halfway.
    g_calls.push_back(fmt::format("{} {}", hook, object().Name()));
    if (inHook) inHook(hook);
  }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnUpdate() override { Note("update"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
};
REGISTER_COMPONENT(Probe);

TEST(Lifecycle, CreatesAtOnceAndStartsInOrderBeforeTheFirstUpdate) {
  Make(R"({"children": {"a": {"Probe": {"order": 1}}, "b": {"Probe": {}}, "hidden": {"active": false, "Probe": {}}}})");
  // The lower order goes first, so b (0) precedes a (1) although a is listed first. The inactive
  // object gets no hook, not even create.
  EXPECT_THAT(TakeCalls(), ElementsAre("create b", "enable b", "create a", "enable a"));
  RunFrames();
  EXPECT_THAT(TakeCalls(), ElementsAre("start b", "start a", "update b", "update a"));

  Scene::Change("next", Json("{}"));
  RunFrames();
  // The change waits for the frame's updates to finish. Teardown then takes a before b, unlike the
  // updates, and both disables come before either destroy.
  EXPECT_THAT(TakeCalls(), ElementsAre("update b", "update a", "disable a", "disable b", "destroy a", "destroy b"));
}

TEST(Lifecycle, EnableAndDisableFollowRealChangesThroughParents) {
  Object& top = Make(R"({"children": {"a": {"Probe": {}}}})");
  Object& a = *top.Find("a");
  TakeCalls();
  top.SetActive(false);
  a.SetActive(false);
  a.SetActive(true);
  RunFrames();
  // The parent is already inactive, so switching a off and on changes nothing that its hooks
  // should hear of.
  EXPECT_THAT(TakeCalls(), ElementsAre("disable a"));
  EXPECT_EQ(Scene::Find<Probe>(), nullptr);

  a.SetParent(nullptr);
  RunFrames();
  // Leaving the inactive parent makes a active again. No frame had run before it was disabled, so
  // its start is still due.
  EXPECT_THAT(TakeCalls(), ElementsAre("enable a", "start a", "update a"));
  EXPECT_EQ(Scene::Find<Probe>(), a.Get<Probe>());
}

TEST(Lifecycle, DestroyHooksMayReadSiblingsAndSpawnWhileKeptObjectsSurvive) {
  Object& top = Make(R"({"children": {"a": {"Probe": {}}, "b": {"Probe": {"other": "a"}}, "kept": {"tag": "kept"}}})");
  Scene::KeepAcrossScenes(*top.Find("kept"));
  const Ref<Probe> b = top.Find("b")->Get<Probe>();
  Ref<Object> spawned;
  b->inHook = [&](std::string_view hook) {
    // Reads its sibling through a handle in the middle of teardown. The new object goes with the
    // old scene, as the checks below show.
    if (hook == "destroy") spawned = Object::Create(b->other->object().Name());
  };
  Scene::Change("next", Json("{}"));
  RunFrames();
  EXPECT_FALSE(b);
  EXPECT_FALSE(spawned);
  EXPECT_THAT(Scene::TopObjects(), ElementsAre(Scene::FindTagged("kept")));
}

TEST(Lifecycle, DestroyingFromInsideAHookSkipsTheVictim) {
  Object& top = Make(R"({"children": {"a": {"Probe": {}}, "b": {"Probe": {}}}})");
  RunFrames();
  top.Find("a")->Get<Probe>()->inHook = [&](std::string_view hook) {
    if (hook == "update") top.DestroyNow();
  };
  TakeCalls();
  RunFrames(2);
  // The hooks run inside the update that destroys the parent, b's update for that frame is
  // dropped, and the second frame adds nothing.
  EXPECT_THAT(TakeCalls(), ElementsAre("update a", "disable a", "disable b", "destroy a", "destroy b"));
}

TEST(Lifecycle, DelayedDestroyCountsGameTimeEvenWhileInactive) {
  const Ref<Object> object = Object::Create("spark");
  object->Destroy(0.5f);
  object->SetActive(false);
  // At half speed, half a second of game time takes one real second, or 60 frames. The scale is
  // set after the delay began and still counts.
  Clock::SetTimeScale(0.5f);
  RunFrames(59);
  EXPECT_TRUE(object);
  RunFrames();
  EXPECT_FALSE(object);
}

TEST(Lifecycle, ADeadHandleAbandonsOnlyTheCallbackThatUsesIt) {
  Object& top = Make(R"({"children": {"a": {"Probe": {}}, "b": {"Probe": {}}}})");
  Probe& a = *top.GetInChildren<Probe>();
  RunFrames();
  // The handle was never set, so using it abandons a's update and logs an error, while b's still
  // runs.
  a.inHook = [&](std::string_view) { a.other->count = 1; };
  const CapturedLog log;
  TakeCalls();
  RunFrames();
  // The function answers every hook, so it is removed before teardown could set it off again.
  a.inHook = nullptr;
  EXPECT_THAT(log.errors, ElementsAre(HasSubstr("dead handle")));
  EXPECT_THAT(TakeCalls(), ElementsAre("update a", "update b"));
}

TEST(Object, ReparentingKeepsTheWorldPlacementUnderMirroredParents) {
  Object& parent = Make(R"({"position": [3, 1], "rotation": 30, "scale": [-2, 2]})");
  Object& child = Make(R"({"position": [1, 5], "rotation": 45})");
  const Vec2 tip = child.World().Point({1, 2});
  child.SetParent(&parent);
  EXPECT_THAT(child.World().Point({1, 2}), IsNear(tip));
  EXPECT_NEAR(child.Rotation(), 45, 1e-3);

  parent.SetLocalScale(0);
  child.SetPosition({9, 9});
  // A parent of zero scale puts every child point at its own position, so the child lands on (3,
  // 1) whatever is asked.
  EXPECT_THAT(child.Position(), IsNear({3, 1}));
}

TEST(Templates, CloningRemapsInsideReferencesAndCopiesNoRunTimeState) {
  Object& top = Make(R"({"children": {"post": {}, "guard": {
      "Probe": {"other": "eye", "mood": "Grumpy", "stops": [{"place": "eye", "wait": 2}, {"place": "post"}]},
      "children": {"eye": {"Probe": {"done": {"to": "guard", "action": "Count", "with": 3}}}}}}})");
  Probe& original = *top.Find("guard")->Get<Probe>();
  original.count = 7;

  Probe& copy = Instantiate(original, &top);
  EXPECT_EQ(&copy.other->object(), copy.object().Find("eye"));
  EXPECT_EQ(copy.stops[0].place, copy.object().Find("eye"));
  EXPECT_EQ(copy.stops[0].wait, 2);
  EXPECT_EQ(copy.stops[1].place, top.Find("post"));
  EXPECT_EQ(copy.mood, Mood::Grumpy);
  // The callback on the cloned eye must reach the cloned guard: its count goes from 0 to 3 and the
  // original stays at 7.
  copy.other->done();
  EXPECT_EQ(copy.count, 3);
  EXPECT_EQ(original.count, 7);
}

TEST(Templates, DefinitionsOverrideTheirTemplateAndDormantOnesRunNoHooks) {
  Content::Add("template/guard", R"({"Probe": {"order": 2, "mood": "Angry", "other": "@guard"},
      "children": {"hat": {}, "arm": {"children": {"hand": {"position": [1, 0]}}}}})");
  ASSERT_TRUE(Templates::Find("guard"));
  EXPECT_THAT(TakeCalls(), IsEmpty());

  Object& guard = Make(R"({"template": "guard", "Probe": {"order": 5},
      "children": {"hat": null, "arm/hand": {"scale": 2}}})");
  EXPECT_EQ(guard.Get<Probe>()->order, 5);
  EXPECT_EQ(guard.Get<Probe>()->mood, Mood::Angry);
  // The @ reference names the template itself, so it is not redirected to the new object.
  EXPECT_EQ(&guard.Get<Probe>()->other->object(), Templates::Find("guard"));
  EXPECT_EQ(guard.Find("hat"), nullptr);
  // The hand keeps its template position of 1 and gains scale 2, so the point 1 to its right lands
  // at 1 + 2 = 3.
  EXPECT_THAT(guard.Find("arm/hand")->World().Point(kRight), IsNear({3, 0}));
}

TEST(Templates, BadDefinitionsSayWhereAndWhy) {
  Content::Add("template/loop", R"({"children": {"again": {"template": "loop"}}})");
  const std::pair<const char*, const char*> cases[] = {
      {R"({"Prob": {}})", "thing: Prob: unknown component"},
      {R"({"children": {"a": {"Probe": {"speed": 1}}}})", "thing/a: Probe.speed: unknown field"},
      {R"({"Probe": {"stops": [{}, {"wait": "long"}]}})", "Probe.stops.1.wait: expected a number"},
      {R"({"Probe": {"mood": "Sleepy"}})", "Probe.mood: expected"},
      {R"({"Probe": {"other": "nobody"}})", "there is no object \"nobody\""},
      {R"({"Probe": {"done": "Explode"}})", "nothing answers \"Explode\""},
      {R"({"template": "ghost"})", "unknown template \"ghost\""},
      {R"({"template": "loop"})", "contains itself"},
  };
  for (const auto& [definition, complaint] : cases) {
    std::vector<std::string> problems;
    Templates::Build("thing", Json(definition), &problems);
    // Demands exactly one complaint for each definition, so one mistake must not set off others.
    EXPECT_THAT(problems, ElementsAre(HasSubstr(complaint)));
  }
}

}  // namespace
