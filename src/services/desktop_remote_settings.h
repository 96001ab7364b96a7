#pragma once

#include <map>
#include <optional>
#include <string>

#include "services/remote_settings.h"

/// Remote settings from a JSON object at the deployment's URL; without one, from the copy packed with the game
/// ("config/remote"). Values the fetch lacks read as their defaults.
class DesktopRemoteSettings final : public RemoteSettings {
 public:
  /// Where the next fetches go: a URL, "" for the packed copy, or none for a fetch that fails.
  static void ServeFrom(std::optional<std::string> source);

  void CheckDependencies(std::function<void(bool, std::string)> done) override;
  void SetDefaults(std::vector<std::pair<std::string, Data>> defaults) override;
  void Fetch(std::function<void()> done) override;
  void Activate(std::function<void()> done) override;
  bool GetBool(std::string_view key) const override;
  long GetLong(std::string_view key) const override;
  std::string GetString(std::string_view key) const override;

 private:
  const Data* Find(std::string_view key) const;

  std::map<std::string, Data, std::less<>> m_defaults;
  std::map<std::string, Data, std::less<>> m_fetched;
  std::map<std::string, Data, std::less<>> m_active;
  bool m_hasFetched = false;
};
