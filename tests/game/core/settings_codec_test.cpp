/*
 * Fixes the text form in which lists and maps are stored: the parsers give nothing for text they
 * cannot read, and the Get extensions turn that into the caller's default plus a log line.
 */
#include "game/core/settings_codec.h"

#include "game_fixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Codec = SettingsStoreExtension;

TEST(SettingsCodec, ListsReadUpToTheFirstEmptyPiece) {
  const struct {
    std::string_view text;
    std::vector<int> list;
  } cases[] = {{"", {}}, {"1", {1}}, {"1,2,3", {1, 2, 3}}, {"4,,5", {4}}, {"-3,7", {-3, 7}}, {"9,", {9}}};
  for (const auto& [text, list] : cases) EXPECT_EQ(Codec::ParseList(text, ','), list) << text;
  EXPECT_EQ(Codec::ParseList("1,x,3", ','), std::nullopt);
  EXPECT_EQ(Codec::FormatList({}, ','), "");
  EXPECT_EQ(Codec::FormatList({1, 2, 3}, ','), "1,2,3");
}

TEST(SettingsCodec, MapsKeepTheFirstOfTwoKeysAndTheirOrder) {
  // The later 7:5 is dropped, and 7 stays ahead of 3 because entries keep their reading order.
  const auto map = Codec::ParseMap("7:0,3:2,7:5", ',', ':', "");
  ASSERT_TRUE(map);
  EXPECT_THAT(std::vector(map->begin(), map->end()), ElementsAre(std::pair(7, 0), std::pair(3, 2)));
  EXPECT_EQ(Codec::FormatMap(*map, ',', ':', ""), "7:0,3:2");
  EXPECT_TRUE(Codec::ParseMap("", ',', ':', "")->empty());
  EXPECT_EQ(Codec::ParseMap("3", ',', ':', ""), std::nullopt);
  EXPECT_EQ(Codec::FormatMap({}, ',', ':', "none"), "none");
}

class StoredCodec : public GameTest {};

TEST_F(StoredCodec, TextItDidNotWriteReadsAsTheDefault) {
  CapturedLog log;
  Store::SetText("list", "1,two");
  Store::SetText("map", "1:2,3");
  EXPECT_THAT(Codec::GetListExtension("list", ',', "5"), ElementsAre(5));
  EXPECT_THAT(Codec::GetDictionaryExtension("map", ',', ':', ""), IsEmpty());
  // One line for each unreadable text.
  EXPECT_EQ(log.lines.size(), 2u);
  EXPECT_THAT(Codec::GetListExtension("absent", ',', "1"), ElementsAre(1));
}

}  // namespace
