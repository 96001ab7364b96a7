/*
 * Looks up a team by number, dresses two figures in its skins and guns, and passes the same number
 * to TryTeam when the player takes the stand.
 */
#include "game/core/config_assets.h"
#include "game/core/hubs/main_controller.h"
#include "game/objects/rewards/ads_stand.h"

/// A stand that lends the player a whole character team for the level.
class ObjectAdsTeam : public AdsStand {
 public:
  // The numbers are the ids given to GetTeam and TryTeam, so changing one changes the team that is
  // lent.
  enum class Type { Team1 = 1, Team2 = 2, Team3 = 3 };

  void Describe(Fields& f) override {
    AdsStand::Describe(f);
    f("type", type).Required("spine1", spine1).Required("spine2", spine2);
  }

 private:
  void OnStart() override {
    DressBackground();
    if (!ConfigLoader::instance) return;
    const TeamInfo* team = ConfigLoader::instance->games.GetTeam(static_cast<int>(type));
    // A missing team leaves both figures as they were; Give does not depend on this lookup.
    if (!team) return;
    GameExtension::SetMixSkin(*spine1, std::to_string(team->skin1), "gun_" + std::to_string(team->weapon1));
    GameExtension::SetMixSkin(*spine2, std::to_string(team->skin2), "gun_" + std::to_string(team->weapon2));
  }

  bool Give() override {
    MainController::TryTeam(static_cast<int>(type));
    return true;
  }

  Type type = Type::Team1;
  Ref<SkeletonAnimation> spine1;
  Ref<SkeletonAnimation> spine2;
};
REGISTER_COMPONENT(ObjectAdsTeam);
