/*
 * Waits through scene changes until a scene other than the boot one is current, then stops
 * listening and asks for the update check `kDelay` game seconds later.
 */
#include "game/flow/loader.h"

#include "engine/scene/scene.h"
#include "game/core/hubs/system_controller.h"

REGISTER_COMPONENT(Loader);

namespace {

constexpr std::string_view kBootScene = "Loading";

}  // namespace

void Loader::OnCreate() {
  // Must outlive the boot scene, since both the subscription and the delayed routine are needed
  // after it.
  Scene::KeepAcrossScenes(object());
  Scene::changedEvent.Subscribe(this, &Loader::OnSceneChanged);
}

void Loader::OnSceneChanged() {
  if (Scene::Name() == kBootScene) return;
  Scene::changedEvent.Unsubscribe(this, &Loader::OnSceneChanged);
  Run(IInitInappUpdate());
}

Routine Loader::IInitInappUpdate() {
  co_await Seconds(kDelay);
  SystemController::InitInappUpdate();
}
