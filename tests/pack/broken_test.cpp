/*
 * Packs small asset folders and checks what the packer reports about them. Folders with one fault
 * each must give one problem that names the file, the object and the reason, and leave no bundles
 * behind. Further tests give the packer a list of tags that the code looks for, pack a folder that
 * meets its components' needs, and pack the same faulty folder twice over one cache.
 */
#include "engine/scene/tag_name.h"
#include "packer.h"
#include "probe.h"
#include "support/harness.h"

namespace {

using testing::HasSubstr;

// One row of the table below. A problem has to begin with the file and a colon, while object and
// reason may stand anywhere in it.
struct Broken {
  const char* fixture;  // a folder under fixtures/pack/broken, with one fault
  const char* file;
  const char* object;
  const char* reason;
};

// A row works only while its folder has a single fault, because the test demands exactly one
// problem. A second fault, or one that sets off another report, fails the row.
const Broken kBroken[] = {
    {"drop-shadow", "art/x/shadow.svg", "", "feDropShadow"},
    {"overlap", "art/x/parts.svg", "x/parts/b", "overlaps that of x/parts/a"},
    {"shared-id", "art/x/twice.svg", "", "the id \"a\" is given to two elements"},
    {"no-size", "art/x/sizeless.svg", "", "needs a width and a height"},
    {"unknown-template", "levels/m.tmx", "level-m", "unknown template \"nosuch\""},
    {"unknown-sprite", "levels/m.tmx", "ground", "no sprite \"nosuch/ground/middle\""},
    {"map-property", "levels/m.tmx", "marker: speed", "neither Component.field"},
    {"open-floor", "levels/yard.tmx", "columns 2 to 3", "falls for ever"},
    {"reach-trap", "levels/well.tmx", "place (16", "can get here and then never to the exit, nor die"},
    {"reach-locked", "levels/roof.tmx", "place (1", "can get here with no key-1 and then never to the exit"},
    {"reach-unfinishable", "levels/tower.tmx", "place (2", "from the start he cannot finish"},
    {"unknown-field", "templates/t.json", "thing", "PackProbe.m_speeed: unknown field"},
    {"unknown-component", "templates/t.json", "thing/arm", "Nothing: unknown component"},
    {"broken-reference", "templates/t.json", "thing", "there is no object \"nowhere\""},
    {"verify", "templates/t.json", "thing", "m_speed must not be negative"},
    {"required-reference", "templates/t.json", "thing", "PackProbeNeeds.m_door: required, and left empty"},
    {"inactive-listener", "templates/t.json", "thing/shelf/lamp", "PackProbeListener: listens from its creation"},
    {"unplaced-manager", "templates/scene.json", "scene-probe", "has no PackProbeManager, which it must place"},
    {"duplicate-template", "templates/b.json", "template/thing", "is also made by templates/a.json"},
    {"bad-json", "config/table.json", "", "is not JSON"},
    {"clipping", "sounds/loud.sox", "line 1", "clip"},
    {"recipe-syntax", "sounds/bad.sox", "line 2", "a layer starts with \"synth\""},
};

TEST(BrokenContentTest, FailsNamingFileObjectAndReason) {
  for (const Broken& broken : kBroken) {
    // Each row gets a folder of its own, so neither a cache nor bundles from the row before can
    // affect it.
    TestFolder folder;
    const PackResult result = Pack({Fixture("broken") / broken.fixture, folder / "bundles", folder / "cache"});
    // Stops the whole test and not just this row, since the lines below read the first problem.
    // The message lists all that were found.
    ASSERT_EQ(result.problems.size(), 1u) << broken.fixture << ": " << testing::PrintToString(result.problems);
    const std::string& problem = result.problems.front();
    EXPECT_TRUE(problem.starts_with(std::string(broken.file) + ": ")) << broken.fixture << ": " << problem;
    EXPECT_THAT(problem, HasSubstr(broken.object)) << broken.fixture;
    EXPECT_THAT(problem, HasSubstr(broken.reason)) << broken.fixture;
    // The folder itself must be missing: a fault anywhere keeps back all the output, not just the
    // faulty item.
    EXPECT_FALSE(std::filesystem::exists(folder / "bundles")) << broken.fixture << ": nothing is written";
  }
}

TEST(BrokenContentTest, ATagTheCodeTestsIsCarriedBySomeContentOrSaysWhyNot) {
  const TagName carried("carried");
  // The second argument gives the reason why no content carries the tag, and with it the packer
  // accepts that.
  const TagName excused("excused", "made only by code");
  const TagName missing("missing");
  TestFolder folder;
  PackOptions options{Fixture("broken/untagged"), folder / "bundles", folder / "cache"};
  // The options hold pointers to the local tags, which therefore have to live until Pack has
  // returned. Of the three only the last has neither content nor a reason, so one problem is
  // expected.
  options.tags = {&carried, &excused, &missing};
  const PackResult result = Pack(options);
  ASSERT_EQ(result.problems.size(), 1u) << testing::PrintToString(result.problems);
  EXPECT_THAT(result.problems.front(), HasSubstr("tags: missing: the code tests this tag, but nothing shipped"));
}

// The counterpart to the faulty folders: when the needs are met nothing is reported, so the checks
// do not complain about good content.
TEST(BrokenContentTest, WhatEachComponentStatesItNeedsPassesWhenGiven) {
  const TagName carried("carried");
  TestFolder folder;
  PackOptions options{Fixture("stated"), folder / "bundles", folder / "cache"};
  options.tags = {&carried};
  EXPECT_THAT(Pack(options).problems, testing::IsEmpty());
}

TEST(BrokenContentTest, AFaultStopsTheBuildUntilItIsMended) {
  TestFolder folder;
  // Works on a copy, so the shared fixture is not touched. The copy has to be recursive, because
  // the assets lie in subfolders.
  std::filesystem::copy(Fixture("broken/verify"), folder / "assets", std::filesystem::copy_options::recursive);
  const PackOptions options{folder / "assets", folder / "bundles", folder / "cache"};
  EXPECT_EQ(Pack(options).problems.size(), 1u);
  // The second run uses the cache that the first one left. If the first had stored the faulty
  // input as done, this run would skip it and report nothing.
  EXPECT_EQ(Pack(options).problems.size(), 1u) << "a fault is not forgotten by the cache";
}

}  // namespace
