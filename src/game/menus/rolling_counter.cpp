/*
 * Keeps the figure each roll has reached, so a new target cuts the running roll short and carries
 * on from there.
 */
#include "game/menus/rolling_counter.h"

#include <cmath>

#include "game/core/game_utils.h"

void RollingCounter::Bind(Component& owner, Ref<Label> label) {
  m_owner = &owner;
  m_label = std::move(label);
}

void RollingCounter::Hold(int value) {
  m_roll.Kill();
  m_shown = value;
}

void RollingCounter::Write(int value) const {
  if (m_label) m_label->SetText(m_format(value));
}

void RollingCounter::RollTo(int value) {
  m_roll.Kill();
  if (value == m_shown || !m_owner) return Write(value);
  m_roll = m_owner->TweenValue(static_cast<float>(m_shown), static_cast<float>(value), kRollSeconds, [this](float at) {
    // Saved at each step: a roll from 0 to 100 cut off at 40 makes the next one start at 40.
    m_shown = static_cast<int>(std::lround(at));
    Write(m_shown);
  });
}

std::string RollingCounter::Coins(int value) { return GameUtils::CoinToString(value); }
