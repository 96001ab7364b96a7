/*
 * Writes the sign once at start, from the current level number and the name found for it.
 */
#include "engine/ui/text_renderer.h"
#include "game/core/level_config.h"
#include "game/core/main_model.h"

/// The level's sign: "Bonus", "Level N" or "Tutorial".
class ObjectLevel : public Component {
 public:
  void Describe(Fields& f) override { f.Required("m_text", m_text); }

 private:
  void OnStart() override {
    // Without a LevelConfig the number itself serves as the name.
    const std::string name =
        LevelConfig::instance
            ? LevelConfig::instance->GetLevelName(LevelConfig::instance->GetRealLevelIndex(MainModel::mapLevel))
            : std::to_string(MainModel::mapLevel);
    // Tested first, so a bonus level numbered 5 reads "Bonus" and not "Level 5".
    if (LevelConfig::IsBonusLevel(name)) {
      m_text->text = "Bonus";
    } else if (MainModel::mapLevel != 0) {
      m_text->text = "Level " + std::to_string(MainModel::mapLevel);
    } else {
      m_text->text = "Tutorial";
    }
  }

  Ref<TextRenderer> m_text;
};
REGISTER_COMPONENT(ObjectLevel);
