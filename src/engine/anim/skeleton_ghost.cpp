/*
 * Stores the skeleton's pictures at intervals in a queue, ages them each frame and draws them
 * fading. Copies join at the back and age alike, so the expired ones are found at the front.
 */
#include "engine/anim/skeleton_ghost.h"

REGISTER_COMPONENT(SkeletonGhost);

void SkeletonGhost::Describe(Fields& f) {
  Drawable::Describe(f);
  f("skeleton", skeleton)("on", m_on)("interval", m_interval)("lifetime", m_lifetime)("color", m_color);
}

void SkeletonGhost::OnCreate() {
  if (!skeleton) skeleton = Get<SkeletonAnimation>();
  if (!skeleton) Log::Error("{}: a SkeletonGhost needs a skeleton", object().Path());
}

void SkeletonGhost::OnAnimate() {
  const float delta = Clock::Delta();
  for (Copy& copy : m_copies) copy.age += delta;
  while (!m_copies.empty() && m_copies.front().age >= m_lifetime) m_copies.pop_front();
  // Counts on while switched off, so once `m_interval` has passed, switching on leaves a copy in
  // the next step.
  m_sinceCopy += delta;
  if (!m_on || !skeleton || m_sinceCopy < m_interval) return;
  m_sinceCopy = 0;
  Copy& copy = m_copies.emplace_back();
  skeleton->Images(copy.images);
}

Bounds SkeletonGhost::DrawBounds() const {
  Bounds bounds = skeleton ? skeleton->DrawBounds() : Bounds{Position(), Position()};
  for (const Copy& copy : m_copies) {
    for (const SkeletonImage& image : copy.images) bounds.Include(image.where.origin);
  }
  return bounds;
}

void SkeletonGhost::Draw(DrawList& list) {
  for (const Copy& copy : m_copies) {
    // At 0.1 seconds of a 0.3 lifetime this is 2/3, so a tint alpha of 0.6 draws at 0.4.
    const float fade = 1 - copy.age / m_lifetime;
    for (const SkeletonImage& image : copy.images) {
      list.Image(*image.sprite, image.where, m_color.WithAlpha(m_color.a * fade * image.color.a));
    }
  }
}
