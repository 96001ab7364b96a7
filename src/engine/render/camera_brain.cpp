/*
 * Each late update steps every awake virtual camera, picks the live one, and writes its view to
 * the engine camera, mixed with the old view while a blend runs. The order matters: cameras step
 * before their views are read, and the choice is settled before the blend advances. The view last
 * shown is kept, as the next blend may start from it.
 */
#include "engine/render/camera_brain.h"

#include "engine/render/camera_impulse.h"

REGISTER_COMPONENT(CameraBrain);

namespace {

constexpr std::string_view kAnyCamera = "*";
/// Game seconds summed frame by frame fall a little short of the blend's length.
constexpr float kTolerance = 1e-4f;

bool Matches(const std::string& pattern, const VirtualCamera* camera) {
  // A null camera, as before the first one goes live, matches only the open pattern.
  return pattern == kAnyCamera || (camera && camera->object().Name() == pattern);
}

float AspectOf(const Camera& camera) {
  const Vec2 size = camera.View().Size();
  return size.y > 0 ? size.x / size.y : 1;
}

}  // namespace

void CameraBrain::SetBlend(std::string from, std::string to, CameraBlendStyle style) {
  for (CameraBlendRule& rule : m_rules) {
    if (rule.from == from && rule.to == to) {
      rule.style = style;
      return;
    }
  }
  m_rules.push_back({std::move(from), std::move(to), style});
}

VirtualCamera* CameraBrain::Choose() const {
  VirtualCamera* best = nullptr;
  for (VirtualCamera* camera : VirtualCamera::Awake()) {
    // At equal priority the camera that woke last wins.
    if (!best || camera->Priority() > best->Priority() ||
        (camera->Priority() == best->Priority() && camera->WokenAt() > best->WokenAt())) {
      best = camera;
    }
  }
  return best;
}

/// An exact pair first, then a rule with one side open, then the default.
CameraBlendStyle CameraBrain::StyleFor(const VirtualCamera* from, const VirtualCamera& to) const {
  const CameraBlendRule* found = nullptr;
  int foundScore = -1;
  for (const CameraBlendRule& rule : m_rules) {
    if (!Matches(rule.from, from) || !Matches(rule.to, &to)) continue;
    // An exact pair scores 2, one open side 1, two open sides 0. Starting from -1 lets a fully
    // open rule beat the default, and the strict comparison keeps the earlier rule on a tie.
    const int score = (rule.from != kAnyCamera) + (rule.to != kAnyCamera);
    if (score > foundScore) {
      found = &rule;
      foundScore = score;
    }
  }
  return found ? found->style : m_default;
}

void CameraBrain::OnLateUpdate() {
  Camera* camera = Get<Camera>();
  if (!camera) return;
  const float aspect = AspectOf(*camera);
  // The loop runs over a copy of the list, so a camera waking or going to sleep during a step
  // cannot upset it.
  for (VirtualCamera* virtualCamera : std::vector(VirtualCamera::Awake())) virtualCamera->Step(Clock::Delta(), aspect);

  VirtualCamera* chosen = Choose();
  VirtualCamera* previous = m_live;
  if (chosen && chosen != previous) {
    const CameraBlendStyle style = StyleFor(previous, *chosen);
    // A blend cut short starts the next one from wherever the view had got to.
    m_fromFollows = !m_blend;
    m_blend.reset();
    // Nothing has been shown before the first camera, so there is no view to blend from and it
    // cuts.
    if (m_hasShown && style.seconds > 0) {
      m_from = m_shown;
      m_blend = CameraBlend{previous, chosen, style.seconds, 0, style.ease};
    }
    m_live = chosen;
    liveChanged.Raise(chosen, previous);
  }
  // When no camera is awake, Choose gives null and the last live camera goes on steering.
  if (!m_live) return;

  CameraView shown = m_live->View();
  if (m_blend) {
    m_blend->elapsed += Clock::Delta();
    if (m_fromFollows && m_blend->from && m_blend->from->IsAwake()) m_from = m_blend->from->View();
    if (m_blend->elapsed >= m_blend->duration - kTolerance) m_blend->elapsed = m_blend->duration;
    const float weight = m_blend->Weight();
    shown = {Lerp(m_from.center, shown.center, weight), Lerp(m_from.height, shown.height, weight)};
    if (m_blend->elapsed >= m_blend->duration) m_blend.reset();
  }
  m_hasShown = true;
  // Stored without the impulse displacement, so a blend that starts during a shake does not take
  // the shake's offset as its starting view.
  m_shown = shown;
  camera->SetCenter(shown.center + CameraImpulse::Displacement());
  camera->SetHeight(shown.height);
}
