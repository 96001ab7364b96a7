// The packer's list of components that no shipped content holds: what a level, a scene or a popup holds counts, and
// so does what the templates they name hold, by name or by an "@" reference, however deep; a template that nothing
// ships does not.

#include "engine/scene/component.h"
#include "support/harness.h"
#include "validate.h"

namespace {

bool Lists(const std::vector<std::string>& unused, std::string_view type) {
  return std::ranges::find(unused, type) != unused.end();
}

TEST(UnusedComponents, CountsWhatShippedContentReachesAndNothingElse) {
  const Entries entries = {
      {"template/level-yard", R"({"children": {"crate": {"template": "crate"},
                                  "spawner": {"Spawner": {"monster": "beetle"}},
                                  "vent": {"Vent": {"m_puff": "@puff"}}}})"},
      {"template/puff", R"({"CapsuleCollider": {}})"},
      {"template/crate", R"({"SpriteRenderer": {"sprite": "crate"}})"},
      {"template/beetle", R"({"children": {"legs": {"template": "beetle-legs"}}})"},
      {"template/beetle-legs", R"({"BoxCollider": {}})"},
      {"template/scene-Home", R"({"Camera": {}})"},
      {"template/popup-shop", R"({"Rect": {}})"},
      {"template/lonely", R"({"CircleCollider": {}})"},
  };
  const std::vector<std::string> unused = UnusedComponents(entries);
  for (const char* type : {"SpriteRenderer", "BoxCollider", "CapsuleCollider", "Camera", "Rect", "CircleCollider"}) {
    ASSERT_TRUE(ComponentTypes::Make(type)) << type << " is a component the packer knows";
  }
  for (const char* type : {"SpriteRenderer", "BoxCollider", "CapsuleCollider", "Camera", "Rect"}) {
    EXPECT_FALSE(Lists(unused, type)) << type << " is reached from a level, a scene or a popup";
  }
  EXPECT_TRUE(Lists(unused, "CircleCollider")) << "only a template that nothing ships holds it";
  EXPECT_TRUE(std::ranges::is_sorted(unused));
}

}  // namespace
