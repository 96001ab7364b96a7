// Writes the seed corpus of the fuzz targets with the game's own code: a profile after some play, the packed remote
// settings and a fuller set like a server's, real bundles and their catalog, the leaderboard's three replies.
// Usage: fuzz-seeds BUNDLE_FOLDER OUTPUT_FOLDER

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/data.h"
#include "engine/platform/store.h"
#include "game/core/main_model.h"
#include "game/core/remote_config.h"

namespace {

// The catalog target asks for the entries of these same two levels on every input, so their
// bundles must be in the corpus.
constexpr std::string_view kLevelBundles[] = {"level-roof-1", "level-fixture"};

// A file that cannot be opened gives an empty string; nothing stops here.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// Makes the missing folders first, so callers can name a seed by its target's subfolder. The
// stream is a temporary, so the file is closed by the time this returns.
void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

/// A player some levels in: coins, skins, a pet skill on its way, a claimed daily reward, challenge stars.
void Play() {
  MainModel::LoadConfig(ReadFile(std::filesystem::path(ASSETS) / "config/store.json"),
                        ReadFile(std::filesystem::path(ASSETS) / "config/pets.json"));
  MainModel::SaveMapLevel(6);
  MainModel::UpdateTotalCoin(1450);
  MainModel::BuySkin(3);
  MainModel::BuyWeapon(7);
  MainModel::UnlockPetSkill(2);
  MainModel::ClaimDailyReward(2);
  MainModel::UpdateStarChallengeLevels(1, 2);
  MainModel::UpdateRewardChallengeLevels(1, 1);
  MainModel::UpdateCollectionPieceSkin(12, 3);
  MainModel::TryWeapon(16);
  // These two go straight into the store, one as text that holds JSON and one as a number, so the
  // seed has both kinds of value.
  Store::SetText(RemoteConfig::KEY_WEAPON_STAT, R"({"weapons": [{"id": 3, "damage": 12}]})");
  Store::SetInt(RemoteConfig::KEY_CHEST_REWARD, 800);
  Store::Flush();
}

void Profiles(const std::filesystem::path& out) {
  // A folder of its own keeps this invented play apart from any real profile.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("brass-storm-seeds-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  Store::Open(folder.string());
  Play();
  std::string lines;
  for (const std::string& key : Store::Keys()) {
    // The "#" marks an integer, the form the profile target reads back: an integer whose text is
    // 800 gives "key=#800", while plain text gives "key=text".
    lines += key + "=" + (Store::HoldsInt(key) ? "#" : "") + Store::GetText(key) + "\n";
  }
  // The store is closed before its file is copied and its folder removed. The lines above had to
  // be gathered while it was still open.
  Store::Close();
  WriteFile(out / "profile/played.txt", lines);
  WriteFile(out / "store-file/profile.db", ReadFile(folder / "profile.db"));
  std::filesystem::remove_all(folder);
}

void RemoteSettings(const std::filesystem::path& out) {
  WriteFile(out / "remote-settings/packed.json", ReadFile(std::filesystem::path(ASSETS) / "config/remote.json"));
  // Mixes the kinds of value on purpose: a number as text ("3"), real numbers, a boolean, and JSON
  // packed in a string that has to be parsed a second time. LEVEL_TEST_LIST names two keys but
  // only the first is present, which leads the reader into the missing case too.
  const Data served = Data::Map({
      {"MAP_SORT_ORDER", "tutorial,roof-2,roof-1,roof-3"},
      {"SHOW_SPECIAL_SHOP", "8,19"},
      {"CHEST_REWARD", 250},
      {"FORCE_PLAY_BEGIN", false},
      {"TIME_DELAY_NOTHANKS", "3"},
      {"LEVEL_TEST_LIST", "LEVEL_TEST_roof-1,LEVEL_TEST_roof-2"},
      {"LEVEL_TEST_roof-1", "fixture"},
      {"WEAPON_STAT", R"({"weapons": [{"id": 1, "damage": 9, "ammo": 12}]})"},
      {"USE_AUTO_SHOOT", 1},
  });
  WriteFile(out / "remote-settings/served.json", served.ToJson());
}

void Replies(const std::filesystem::path& out) {
  // The envelope of a successful reply. The refused one at the end is built without it, as it has
  // status 0 and no data.
  const auto reply = [](Data data) {
    return Data::Map({{"status", 1}, {"code", 0}, {"message", "ok"}, {"data", data}});
  };
  const auto user = [](std::string name, int rank, int level, int coin) {
    return Data::Map({{"name", name},
                      {"avatar", "2"},
                      {"rank", rank},
                      {"criteria", Data::Map({{"level", level}, {"point", 0}, {"skin", 2}, {"coin", coin}})}});
  };
  // The avatar is a number here but text in the board's users, so the seeds hold both forms.
  WriteFile(out / "leaderboard-reply/login.json",
            reply(Data::Map({{"user_id", "u-1f3a"}, {"name", "Tess"}, {"avatar", 2}})).ToJson());
  WriteFile(out / "leaderboard-reply/update.json", reply(Data::Map()).ToJson());
  // The current user also appears among the top users, with the same level 6 and 1450 coins that
  // the played profile was given.
  const Data board = Data::Map({{"top_users", Data::List({user("Rook", 1, 24, 9000), user("Tess", 2, 6, 1450)})},
                                {"current_user", user("Tess", 2, 6, 1450)}});
  WriteFile(out / "leaderboard-reply/board.json", reply(board).ToJson());
  WriteFile(out / "leaderboard-reply/refused.json",
            Data::Map({{"status", 0}, {"code", 3}, {"message", "unknown user"}}).ToJson());
}

void Bundles(const std::filesystem::path& bundles, const std::filesystem::path& out) {
  const std::optional<Data> catalog = Data::Parse(ReadFile(bundles / "catalog.json"));
  // Without a readable catalog no bundle seeds are written; the seeds of the other targets are
  // already on disk by then.
  if (!catalog) return;
  Data entries = Data::Map();
  Data options = Data::Map();
  for (const std::string_view level : kLevelBundles) {
    const std::string file = std::string(level) + ".bundle";
    WriteFile(out / "bundle" / file, ReadFile(bundles / file));
    for (const auto& [entry, bundle] : (*catalog)["entries"].Members()) {
      // Keeps only entries that live in a copied bundle, so the small catalog names no file the
      // corpus lacks. With "template/level-roof-1" mapped to "level-roof-1", for example, the
      // entry is kept in that level's pass.
      if (bundle.Text() == level) entries.Entry(entry) = bundle;
    }
    // The fetch options are taken over unchanged. They still fit because the bundle file is copied
    // byte for byte.
    options.Entry(level) = (*catalog)["bundles"][level];
  }
  WriteFile(out / "catalog/catalog.json", Data::Map({{"entries", entries}, {"bundles", options}}).ToJson());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: fuzz-seeds BUNDLE_FOLDER OUTPUT_FOLDER\n");
    return 2;
  }
  const std::filesystem::path out = argv[2];
  Profiles(out);
  RemoteSettings(out);
  Replies(out);
  Bundles(argv[1], out);
  return 0;
}
