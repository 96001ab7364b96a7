// The remote settings as the service hands them over: any text where a JSON object should be.

#include "engine/core/content.h"
#include "engine/platform/store.h"
#include "fuzz/fuzz_support.h"
#include "game/core/level_config.h"
#include "game/core/remote_config.h"
#include "services/desktop_remote_settings.h"

namespace {

/// A fetch, its activation and the parse each wait a frame.
constexpr int kFramesToParse = 4;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Start();
  static const std::vector<std::string> levels = LevelConfig::instance->levels;
  Store::Close();
  const ContentSource* settings = Content::Add("config/remote", std::string(fuzz::Text(data, size)));
  DesktopRemoteSettings::ServeFrom("");
  RemoteSettings::Use(std::make_unique<DesktopRemoteSettings>());
  RemoteConfig::SetDefault();
  RemoteConfig::FetchDataAsync();
  fuzz::RunFrames(kFramesToParse);
  fuzz::ReadProfile();
  RemoteConfig::LoadLocalData();
  Content::Unmount(settings);
  LevelConfig::instance->levels = levels;
  return 0;
}
