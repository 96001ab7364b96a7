// The home screen's character: the hero in the chosen skin with the gun in use, a skin tried in the carousel, the two
// members of the squad, and their names.

#include "game/core/config_assets.h"
#include "game/core/game_extension.h"
#include "game/menus/main_scene.h"

namespace {

constexpr const char* kGunPrefix = "gun_";

}  // namespace

void MainScene::SetLook(SkeletonAnimation* spine, int skin, const std::string& weapon) {
  if (spine) GameExtension::SetMixSkin(*spine, std::to_string(skin), weapon);
}

// The avatar picture changes at once, while the figure, the name and the squad wait for
// DelayLoadSkin.
void MainScene::OnChangeSkin(int, int newSkin) {
  Run(DelayLoadSkin(newSkin));
  if (Games()) m_avatar->SetSprite(Games()->GetPlayerAvatar(newSkin));
}

// The skin is fixed when the routine is started, but the weapon and the team are read after the
// wait, so a change to either in those frames is picked up.
Routine MainScene::DelayLoadSkin(int skin) {
  co_await Frames(kSkinDelayFrames);
  SetLook(m_player, skin, MainModel::GetCurrentWeapon());
  ChangePlayerName(skin);
  OnUpdateTeam(MainModel::currentTeam());
}

void MainScene::OnChangeWeapon(int, int) { SetLook(m_player, MainModel::currentSkin(), MainModel::GetCurrentWeapon()); }

// Dresses the figure without writing to MainModel, so the next OnChangeWeapon, which reads
// MainModel::currentSkin, takes the tried skin off again.
void MainScene::OnTrySkin(int skin) {
  SetLook(m_player, skin, MainModel::GetCurrentWeapon());
  ChangePlayerName(skin);
}

void MainScene::OnUpdateTeam(int team) {
  const TeamInfo* info = Games() ? Games()->GetTeam(team) : nullptr;
  // An unknown team leaves the two members as they last stood.
  if (!info) return;
  // The weapon's number becomes a name, so weapon 3 is asked for as "gun_3".
  SetLook(m_character1, info->skin1, kGunPrefix + std::to_string(info->weapon1));
  SetLook(m_character2, info->skin2, kGunPrefix + std::to_string(info->weapon2));
  ChangeCharacterName(*info);
}

void MainScene::ChangePlayerName(int skin) {
  for (const CoinSkinConfig& entry : MainModel::storeConfig.coin_skins) {
    // A skin with no store entry leaves the previous name on the label.
    if (entry.skin == skin) m_playerName->SetText(entry.name);
  }
}

void MainScene::ChangeCharacterName(const TeamInfo& info) {
  for (const CoinSkinConfig& entry : MainModel::storeConfig.coin_skins) {
    if (entry.skin == info.skin1) {
      if (m_charName1) m_charName1->SetText(entry.name);
    } else if (entry.skin == info.skin2) {
      if (m_charName2) m_charName2->SetText(entry.name);
    }
  }
}
