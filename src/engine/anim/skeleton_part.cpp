/*
 * Claims a range of a skeleton's slots while enabled, draws it through that skeleton's
 * `DrawSlots`, and gives it back when disabled.
 */
#include "engine/anim/skeleton_part.h"

REGISTER_COMPONENT(SkeletonPart);

void SkeletonPart::Describe(Fields& f) {
  Drawable::Describe(f);
  f("skeleton", skeleton)("from", m_from)("to", m_to);
}

void SkeletonPart::OnEnable() {
  if (!skeleton) skeleton = Get<SkeletonAnimation>();
  if (!skeleton) return Log::Error("{}: a SkeletonPart needs a skeleton", object().Path());
  m_first = skeleton->FindSlot(m_from);
  // Without an end name the range is the single slot `m_from`.
  m_last = m_to.empty() ? m_first : skeleton->FindSlot(m_to);
  if (m_first < 0 || m_last < m_first)
    return Log::Error("{}: slot \"{}\" comes after \"{}\"", object().Path(), m_from, m_to);
  skeleton->SetPartRange(m_first, m_last);
}

void SkeletonPart::OnDisable() {
  if (skeleton) skeleton->SetPartRange(-1, -1);
}

Bounds SkeletonPart::DrawBounds() const { return skeleton ? skeleton->DrawBounds() : Bounds{}; }

void SkeletonPart::Draw(DrawList& list) {
  // A range refused in `OnEnable` is still stored, so it is tested again here.
  if (skeleton && skeleton->visible && m_first >= 0 && m_last >= m_first) skeleton->DrawSlots(list, m_first, m_last);
}
