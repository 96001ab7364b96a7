#pragma once

// The packed game in a game test: this build's bundles as the game reads them, its config tables, and the real hero
// from its player template. Only tests that link the game include this.

#include <memory>
#include <string>

#include "engine/assets/assets.h"
#include "engine/scene/templates.h"
#include "game/core/config_assets.h"
#include "game/core/main_model.h"
#include "game/flow/encrypted_bundle_provider.h"
#include "game/player/player.h"
#include "support/harness.h"

/// Mounts the packed bundles of this build as the game reads them, through the unscrambling provider. Gives what
/// went wrong, or an empty text.
inline std::string MountPackedContent() {
  Assets::SetProvider(std::make_unique<EncryptedBundleProvider>());
  return Assets::MountAll();
}

/// The packed bundles mounted and the config loader made with the game table, as the boot leaves them; the test fails
/// when either goes wrong.
inline ConfigLoader& LoadPackedGame() {
  EXPECT_EQ(MountPackedContent(), "");
  Make(R"({"ConfigLoader": {}})");
  EXPECT_TRUE(ConfigLoader::LoadTable(ConfigLoader::instance->games, "config/game"));
  return *ConfigLoader::instance;
}

/// `LoadPackedGame`, and the object that a level's effects are put under.
inline void LoadPackedLevel() {
  LoadPackedGame();
  Make(R"({"tag": "effect"})");
}

/// The model as the campaign starts a level: the first gun and skin, nobody swapped in.
inline void StartCampaignLevel() {
  MainModel::modePlaying = ModeType::Normal;
  MainModel::InitGameInfo();
  MainModel::m_currentWeapon = 1;
  MainModel::m_currentSkin = 1;
  MainModel::buttonSwap1 = MainModel::buttonSwap2 = false;
}

/// The hero from the packed player template, his feet at `at`; under `parent` as a level makes him, when given.
inline Player& SpawnPackedHero(Vec2 at, Object* parent = nullptr) {
  return *Spawn(*Templates::Find("player"), parent, at).Get<Player>();
}
