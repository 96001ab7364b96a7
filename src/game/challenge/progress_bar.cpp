/*
 * Draws one mark per wave and, on each wave event, turns that wave's mark to done after a short
 * delay; OnInitProgressWave must have made the marks first, or the event is ignored.
 */
#include "game/challenge/progress_bar.h"

#include <algorithm>

#include "engine/scene/templates.h"
#include "game/core/hubs/challenge_controller.h"

REGISTER_COMPONENT(ProgressBar);

void ProgressBar::OnCreate() {
  ChallengeController::onUpdateWaveEvent.Subscribe(this, &ProgressBar::OnUpdateProgressWave);
}

const Sprite* ProgressBar::SpriteOf(WaveTye type) const {
  const auto index = static_cast<std::size_t>(type);
  return index < m_sprites.size() ? m_sprites[index] : nullptr;
}

void ProgressBar::OnInitProgressWave(int waves) {
  m_itemWaves.clear();
  // Goes over a copy, since destroying children may change the list; the template is spared.
  for (Object* child : std::vector<Object*>(m_content->Children())) {
    if (child != m_itemWave.Get()) child->Destroy();
  }
  for (int i = 1; i <= waves; ++i) {
    Object& item = Instantiate(*m_itemWave, m_content.Get());
    item.SetActive(true);
    Image* image = item.Get<Image>();
    if (!image) continue;
    m_itemWaves.emplace_back(image);
    // With 5 waves, marks 1 to 4 start as Unknown and the fifth as Boss.
    image->SetSprite(SpriteOf(i == waves ? WaveTye::Boss : WaveTye::Unknown), true);
  }
}

void ProgressBar::OnUpdateProgressWave(int wave) {
  if (m_itemWaves.empty()) return;
  // Waves count from 1 and marks from 0, so wave 3 is mark 2; a number outside the strip is held
  // to its nearest end.
  const auto index = static_cast<std::size_t>(std::clamp(wave - 1, 0, static_cast<int>(m_itemWaves.size()) - 1));
  // The index is checked again after the delay, because the strip may have been rebuilt in the
  // meantime.
  After(RealSeconds(kMarkDelay), [this, index] {
    // The last wave keeps the boss's mark.
    if (index + 1 >= m_itemWaves.size() || !m_itemWaves[index]) return;
    m_itemWaves[index]->SetSprite(SpriteOf(WaveTye::Done), true);
  });
}
