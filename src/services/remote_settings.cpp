/*
 * Holds the remote settings service in one slot. Get fills an empty slot with the desktop one, so
 * Use with null brings that back.
 */
#include "services/remote_settings.h"

#include "services/desktop_remote_settings.h"

namespace {

std::unique_ptr<RemoteSettings>& Current() {
  static std::unique_ptr<RemoteSettings> service;
  return service;
}

}  // namespace

RemoteSettings& RemoteSettings::Get() {
  if (!Current()) Current() = std::make_unique<DesktopRemoteSettings>();
  return *Current();
}

void RemoteSettings::Use(std::unique_ptr<RemoteSettings> service) { Current() = std::move(service); }
