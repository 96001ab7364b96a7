/*
 * Reads the deployment's settings from the content entry once, at the first call of Get, and gives
 * every later caller that same constant object. Without the entry all the fields stay empty texts.
 */
#include "services/deployment.h"

#include "engine/core/content.h"

namespace {

constexpr std::string_view kEntry = "config/deployment";

}  // namespace

const Deployment& Deployment::Get() {
  static const Deployment deployment = [] {
    Deployment read;
    if (!Content::Has(kEntry)) return read;
    const Data data = Content::ReadData(kEntry);
    read.packageId = data["packageId"].Text();
    read.storeUrl = data["storeUrl"].Text();
    read.remoteSettingsUrl = data["remoteSettingsUrl"].Text();
    read.leaderboardHost = data["leaderboardHost"].Text();
    read.attributionHost = data["attributionHost"].Text();
    read.bundleUrl = data["bundleUrl"].Text();
    return read;
  }();
  return deployment;
}
