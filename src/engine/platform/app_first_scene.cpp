#include "engine/platform/app_first_scene.h"

#include <string>

#include "engine/core/content.h"
#include "engine/scene/scene.h"

namespace {

constexpr std::string_view kEmptyScene = "empty";
/// Ink, the colour behind everything.
constexpr const char* kBackground = "#1d1a2e";

}  // namespace

void ShowFirstScene(std::string_view name) {
  if (Content::Has("template/" + std::string(name))) {
    Scene::Change(std::string(name), Data::Map({{"template", std::string(name)}}));
    return;
  }
  Log::Info("no scene template \"{}\": showing an empty scene", name);
  Data children = Data::Map();
  // The camera comes with the renderer; before it is built in, the scene is simply empty.
  if (ComponentTypes::Make("Camera"))
    children.Entry("camera") = Data::Map({{"Camera", Data::Map({{"background", kBackground}})}});
  Scene::Change(std::string(kEmptyScene), Data::Map({{"children", children}}));
}
