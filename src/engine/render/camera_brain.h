#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/anim/ease.h"
#include "engine/render/camera.h"
#include "engine/render/virtual_camera.h"
#include "engine/scene/component.h"

/// How a change of live camera moves the view: over `seconds` of game time, along `ease`. 0 cuts.
struct CameraBlendStyle {
  float seconds = 1;
  Ease ease = Ease::OutQuad;

  void Describe(Fields& f) { f("seconds", seconds)("ease", ease); }
};

/// A blend for one pair of cameras, by their objects' names; "*" stands for any camera.
struct CameraBlendRule {
  std::string from = "*";
  std::string to = "*";
  CameraBlendStyle style;

  void Describe(Fields& f) { f("from", from)("to", to)("seconds", style.seconds)("ease", style.ease); }
};

/// A blend in progress.
struct CameraBlend {
  Ref<VirtualCamera> from;
  Ref<VirtualCamera> to;
  float duration = 0;  // game seconds
  float elapsed = 0;
  Ease ease = Ease::Linear;

  /// How much of the view is the new camera's, eased, from 0 to 1.
  float Weight() const { return Eased(ease, Clamp01(elapsed / duration)); }
};

/// Steers the engine camera beside it from the virtual cameras, every frame after everything else has moved.
class CameraBrain : public Component {
 public:
  void Describe(Fields& f) override { f("defaultBlend", m_default)("blends", m_rules); }
  int Order() const override { return kOrder; }

  /// A camera became live: the new one and the one before (none at the start). The blend into it is already
  /// readable.
  Event<VirtualCamera*, VirtualCamera*> liveChanged;

  VirtualCamera* Live() const { return m_live; }
  /// None when no blend runs.
  const CameraBlend* ActiveBlend() const { return m_blend ? &*m_blend : nullptr; }
  bool IsBlending() const { return m_blend.has_value(); }

  const CameraBlendStyle& DefaultBlend() const { return m_default; }
  void SetDefaultBlend(CameraBlendStyle style) { m_default = style; }
  void SetDefaultBlendTime(float seconds) { m_default.seconds = seconds; }
  /// Replaces the rule for that pair, if there is one.
  void SetBlend(std::string from, std::string to, CameraBlendStyle style);

 private:
  /// After the game's late updates, so that the view sees this frame's positions.
  static constexpr int kOrder = 1000;

  void OnLateUpdate() override;
  VirtualCamera* Choose() const;
  CameraBlendStyle StyleFor(const VirtualCamera* from, const VirtualCamera& to) const;

  CameraBlendStyle m_default;
  std::vector<CameraBlendRule> m_rules;

  Ref<VirtualCamera> m_live;
  std::optional<CameraBlend> m_blend;
  /// The view the blend starts from; it follows the old camera while that one is awake.
  CameraView m_from;
  bool m_fromFollows = false;
  CameraView m_shown;
  bool m_hasShown = false;
};
