/*
 * Checks what the player is told when progress cannot be written, and that play carries on in
 * memory. SaveNotice::Watch turns a store problem into a message for MainController, which holds
 * it until a screen listens. Each test provokes the same trouble more than once and expects a
 * single message, then reopens the store to see what reached the disk.
 */
#include "game/core/save_notice.h"

#include "game/core/game_constant.h"
#include "game/core/game_fixture.h"
#include "game/core/hubs/main_controller.h"
#include "game/core/main_model.h"
#include "support/full_disk.h"
#include "support/locked_folder.h"

namespace {

using testing::ElementsAre;

constexpr std::string_view kStore = R"({"coin_skins": [{"id": 1, "price": 500, "skin": 3, "level": -1}]})";
constexpr std::string_view kPets = R"({"skins": [{"id": 1, "skin": 1, "coin": 2, "time": 10}],
  "skills": [{"id": 0, "ads": 0}]})";

class SaveNoticeTest : public GameTest {
 protected:
  ~SaveNoticeTest() override {
    // The problem handler and the held messages outlive the fixture, so both are cleared to keep
    // them out of the next test.
    Store::OnProblem(nullptr);
    MainController::TakeHeldNotices();
  }
  /// The profile read as the boot reads it, and written back whole.
  static void Boot() { MainModel::LoadConfig(kStore, kPets); }
};

TEST_F(SaveNoticeTest, ALockedSaveFolderKeepsTheProgressWritesNothingAndSaysSoOnce) {
  Boot();
  MainModel::UpdateTotalCoin(640);
  // Closed before the snapshot, so that the files compared at the end are the finished ones.
  Store::Close();
  const auto before = FolderOnDisk(Folder());
  std::vector<std::string> shown;
  {
    const LockedFolder locked(Folder());
    // A locked folder is not an opening error: the store opens and can be read.
    ASSERT_EQ(Store::Open(Folder().string()), std::nullopt);
    SaveNotice::Watch();
    Boot();
    EXPECT_EQ(MainModel::totalCoin, 640) << "the progress is read";
    // No screen is up at the start: the notice waits for the home screen.
    EXPECT_THAT(MainController::TakeHeldNotices(), ElementsAre(GameConstant::MESSAGE_SAVE_LOCKED));

    Object& screen = Make("{}");
    MainController::noticeEvent.Subscribe(&screen, [&](const std::string& message) { shown.push_back(message); });
    for (int coins = 0; coins < 3; ++coins) MainController::UpdateCoin(10);
    EXPECT_EQ(MainModel::totalCoin, 670) << "play goes on";
    // Opening again under the lock meets the same trouble a second time, which must not produce a
    // second message.
    Store::Close();
    ASSERT_EQ(Store::Open(Folder().string()), std::nullopt);
    Store::Close();
  }
  EXPECT_TRUE(shown.empty()) << "told once in the whole run";
  EXPECT_EQ(FolderOnDisk(Folder()), before) << "nothing is written";
  ASSERT_EQ(Store::Open(Folder().string()), std::nullopt);
}

TEST_F(SaveNoticeTest, AFullDiskSaysSoOnceHoweverOftenItFillsAgain) {
  Boot();
  SaveNotice::Watch();
  // Each round fails a save and then repeats it with room, so the second failure follows a success
  // and still adds no message.
  for (const int level : {1, 2}) {
    {
      const FullDisk full;
      MainModel::SaveMapLevel(level);
    }
    MainModel::SaveMapLevel(level);  // with room again the progress is written
  }
  EXPECT_THAT(MainController::TakeHeldNotices(), ElementsAre(GameConstant::MESSAGE_SAVE_FAILED));
  Store::Close();
  ASSERT_EQ(Store::Open(Folder().string()), std::nullopt);
  EXPECT_EQ(MainModel::GetMapLevel(), 3) << "saved once there was room";
}

}  // namespace
