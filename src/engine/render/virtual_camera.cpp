/*
 * Moves virtual cameras towards their targets and derives the view each one offers. Enabling adds
 * a camera to a shared list with a rising number, and disabling takes it out. Confinement alters
 * only the view, not the object's position, so following continues from the unconfined place.
 */
#include "engine/render/virtual_camera.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera_confiner.h"

REGISTER_COMPONENT(VirtualCamera);

namespace {

std::vector<VirtualCamera*> g_awake;
std::uint64_t g_wakings = 0;

/// How far the target is outside the dead zone along one axis.
float BeyondDeadZone(float gap, float zone) {
  // With a zone of 4, a gap of 3 gives 1, a gap of -3 gives -1 and a gap of 1 gives 0.
  const float half = zone / 2;
  return gap > half ? gap - half : (gap < -half ? gap + half : 0);
}

}  // namespace

const std::vector<VirtualCamera*>& VirtualCamera::Awake() { return g_awake; }

void VirtualCamera::OnEnable() {
  m_wokenAt = ++g_wakings;
  // The first step after waking jumps straight to the target, ignoring damping and dead zone.
  m_snap = true;
  g_awake.push_back(this);
}

void VirtualCamera::OnDisable() { std::erase(g_awake, this); }

float VirtualCamera::Damped(float gap, float damping, float seconds) const {
  if (m_snap || damping <= 0) return gap;
  // The exponent makes the result independent of the frame rate: for a still target, two half
  // steps close as much as one whole step.
  return gap * (1 - std::pow(1 - kDampedShare, seconds / damping));
}

void VirtualCamera::Step(float seconds, float aspect) {
  if (m_follow) {
    const Vec2 gap = m_follow->Position() + m_offset - Position();
    const Vec2 outside{BeyondDeadZone(gap.x, m_snap ? 0 : m_deadZone.x),
                       BeyondDeadZone(gap.y, m_snap ? 0 : m_deadZone.y)};
    SetPosition(Position() + Vec2{Damped(outside.x, m_damping.x, seconds), Damped(outside.y, m_damping.y, seconds)});
  }
  m_snap = false;
  m_view = {Position(), m_height};
  CameraConfiner* confiner = Get<CameraConfiner>();
  if (confiner && confiner->IsAwake()) {
    m_view.center = confiner->Confine(m_view.center, Vec2{m_height * aspect, m_height} / 2);
  }
}
