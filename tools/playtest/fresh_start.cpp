#include "fresh_start.h"

#include "engine/core/clock.h"
#include "engine/platform/input.h"
#include "game/core/enums.h"
#include "game/core/hubs/main_controller.h"
#include "game/core/main_model.h"
#include "game/core/remote_config.h"
#include "game/menus/main_scene.h"
#include "services/deployment.h"
#include "services/desktop_remote_settings.h"

void ForgetEarlierRuns() {
  // The game's own settings, whatever a run before chose.
  DesktopRemoteSettings::ServeFrom(Deployment::Get().remoteSettingsUrl);
  RemoteConfig::forcePlayBegin = true;
  RemoteConfig::testLevels.Clear();
  // A level played by an earlier run would leave its result for the home screen.
  MainModel::levelResult.reset();
  // Nor the health a ride that went straight on to its next level left in the model.
  MainModel::health = MainModel::S_MAX_HEALTH;
  // A run that ended with the game held (a panel open) would hold the next one's boot.
  Clock::SetTimeScale(1);
  MainModel::paused = false;
  // The daily reward is offered once per start of the game.
  MainScene::m_showDaily = false;
  // Nor a notice an earlier run held for a home screen it never reached.
  MainController::TakeHeldNotices();
  // Nor the mode an arena's run chose: the game starts in the campaign's.
  MainModel::modePlaying = ModeType::Normal;
  // Nor a skin or team lent for a level that an earlier run left unfinished.
  MainModel::m_trySkin = -1;
  MainModel::m_tryTeam = -1;
  Input::ReleaseAll();
}
