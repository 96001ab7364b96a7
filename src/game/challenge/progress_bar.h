#pragma once

#include <vector>

#include "engine/render/draw.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"

/// The strip of the challenge screen with one mark per wave: not yet finished, finished, and the boss's for the
/// last. A level without waves shows an empty strip.
class ProgressBar : public Component {
 public:
  enum class WaveTye { Unknown = 0, Done = 1, Boss = 2 };
  static constexpr float kMarkDelay = 0.5f;  // real seconds

  void Describe(Fields& f) override {
    f.Required("m_itemWave", m_itemWave).Required("m_content", m_content).Required("m_sprites", m_sprites);
  }

  void OnInitProgressWave(int waves);
  void OnUpdateProgressWave(int wave);

  const std::vector<Ref<Image>>& Items() const { return m_itemWaves; }
  const Sprite* SpriteOf(WaveTye type) const;

 private:
  void OnCreate() override;

  Ref<Object> m_itemWave;
  Ref<Object> m_content;
  std::vector<const Sprite*> m_sprites;
  std::vector<Ref<Image>> m_itemWaves;
};
