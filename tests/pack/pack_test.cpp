/*
 * Packs a copy of a fixture folder of assets and checks which sources are converted and which
 * bundles are written from run to run, then loads the bundles through the engine's own asset and
 * content calls. Runs within a test share one cache and one bundle folder, so each result depends
 * on the runs before it and the order of steps matters.
 */
#include <fstream>

#include "engine/assets/assets.h"
#include "engine/core/content.h"
#include "engine/render/tile_layer.h"
#include "game/flow/encrypted_bundle_provider.h"
#include "packer.h"
#include "probe.h"
#include "support/harness.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Each test edits or deletes sources, so it works on a copy and leaves the fixture as it was.
class PackTest : public testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::copy(Fixture("good"), m_folder / "assets", std::filesystem::copy_options::recursive);
  }
  // The provider set by a test is global, so it is dropped here for the sake of the next test.
  // TearDown runs before the members are destroyed, so the provider goes while m_folder still
  // exists.
  void TearDown() override { Assets::Reset(); }

  PackResult Run() {
    PackResult result = Pack({m_folder / "assets", m_folder / "bundles", m_folder / "cache"});
    EXPECT_THAT(result.problems, IsEmpty());
    return result;
  }

  // The stream is a temporary that closes at the end of the statement, so the text is in the file
  // before the next Run reads it.
  void Append(const std::string& file, const std::string& text) {
    std::ofstream(m_folder / "assets" / file, std::ios::app) << text;
  }

  TestFolder m_folder;
};

// Converted names sources and written names bundles, and the two can differ: a source may be
// converted again and give the same output, which leaves its bundle alone.
TEST_F(PackTest, ConvertsOnlyWhatChanged) {
  const PackResult first = Run();
  EXPECT_THAT(first.converted, UnorderedElementsAre("art/props/box.svg", "art/props/coin.svg", "art/props/ground.svg",
                                                    "sounds/tick.sox", "levels/yard.tmx", "templates/things.json",
                                                    "config/speeds.json", "config/layers.json", "rigs/tiny.rig",
                                                    "CherryBomb-Regular.otf", "LeagueSpartan-Regular.otf"));
  EXPECT_THAT(first.written, UnorderedElementsAre("art-props", "base", "fonts", "level-yard", "rigs", "sounds"));

  const PackResult again = Run();
  EXPECT_THAT(again.converted, IsEmpty());
  EXPECT_THAT(again.written, IsEmpty());

  // A file touched but not changed is not converted.
  const std::filesystem::path coin = m_folder / "assets/art/props/coin.svg";
  // Only the time moves, so a check by time alone would wrongly convert the coin again.
  std::filesystem::last_write_time(coin, std::filesystem::file_time_type::clock::now());
  EXPECT_THAT(Run().converted, IsEmpty());

  // A comment changes the source but not the pictures: converted again, and no bundle to write.
  Append("art/props/coin.svg", "<!-- shinier -->\n");
  const PackResult commented = Run();
  EXPECT_THAT(commented.converted, ElementsAre("art/props/coin.svg"));
  EXPECT_THAT(commented.written, IsEmpty());

  // The coin now has the box's picture, so this time the output differs, and only the bundle
  // holding it is written.
  std::filesystem::copy_file(Fixture("good/art/props/box.svg"), coin,
                             std::filesystem::copy_options::overwrite_existing);
  const PackResult redrawn = Run();
  EXPECT_THAT(redrawn.converted, ElementsAre("art/props/coin.svg"));
  EXPECT_THAT(redrawn.written, ElementsAre("art-props"));

  // A tileset is part of every map beside it.
  Append("levels/kinds.tsx", "<!-- edited in Tiled -->\n");
  EXPECT_THAT(Run().converted, ElementsAre("levels/yard.tmx"));
}

TEST_F(PackTest, RemovedSourcesTakeTheirBundlesWithThem) {
  Run();
  std::filesystem::remove(m_folder / "assets/sounds/tick.sox");
  // The tick is the one source of the sounds bundle, so the bundle is deleted, not written again
  // empty, and the others stay as they are.
  EXPECT_THAT(Run().written, IsEmpty());
  EXPECT_FALSE(std::filesystem::exists(m_folder / "bundles/sounds.bundle"));
}

TEST_F(PackTest, TheGameLoadsWhatWasPacked) {
  Run();
  // The fixture names no package, so its bundles are scrambled with the key of an empty id.
  Assets::SetProvider(std::make_unique<EncryptedBundleProvider>("file://" + (m_folder / "bundles").string(),
                                                                EncryptedBundleUtils::Key("")));
  // MountAll gives its error as text, empty when all went well. Everything below reads from the
  // mounted bundles, so a failure ends the test here.
  ASSERT_EQ(Assets::MountAll(), "");

  EXPECT_EQ(Content::ReadData("config/speeds")["run"].Int(), 8);
  EXPECT_THAT(Content::List("template/"), ElementsAre("base-door", "door", "level-yard"));
  // "OggS" opens every Ogg page, which shows that the sox source was packed as finished audio and
  // not as its own text.
  EXPECT_TRUE(Content::Read("sound/tick")->starts_with("OggS"));
  EXPECT_THAT(*Content::Read("rig/tiny"), testing::HasSubstr("bone root"));
  EXPECT_TRUE(Content::Read("font/title").has_value());
  EXPECT_THAT(*Content::Read("licence/text"), testing::HasSubstr("OFL"));
  const Data atlas = Content::ReadData("atlas/props-0");
  EXPECT_EQ(atlas["image"].Text(), "atlas/props-0.png");
  EXPECT_TRUE(Content::Read("atlas/props-0.png")->starts_with("\x89PNG"));
  EXPECT_EQ(atlas["sprites"]["props/coin"]["silhouette"].Text(), "props/coin:white");
  EXPECT_FALSE(atlas["sprites"]["props/ground/top"].Has("silhouette")) << "data-bake=\"no\" bakes nothing";

  const Ref<Object> level = Templates::Get("level-yard");
  ASSERT_TRUE(level);
  EXPECT_NE(level->Find("ground")->Get<TileLayer>(), nullptr);
  const auto* probe = level->Find("door")->Get<PackProbe>();
  ASSERT_NE(probe, nullptr);
  EXPECT_EQ(probe->m_speed, 2.5f);
  // Compared by address: the reference must lead to the switch within this very level.
  EXPECT_EQ(probe->m_target.Get(), level->Find("switch"));
}

}  // namespace
