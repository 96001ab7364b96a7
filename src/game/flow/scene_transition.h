#pragma once

#include "engine/scene/component.h"
#include "engine/ui/cover.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "game/core/enums.h"
#include "game/core/game_constant.h"

/// The overlay that covers and uncovers the game scene: the circle around the player, the bars, the portal fade and
/// the cut-scene letterbox. At a level's exit it starts the next scene loading and reports once the view is covered.
class SceneTransition : public Component {
 public:
  static constexpr float kCircleMid = 400;    // canvas units across
  static constexpr float kCircleFull = 6270;  // wide enough to clear any window
  static constexpr float kCircleFirst = 0.8f;
  static constexpr float kCircleHold = 0.5f;
  static constexpr float kCircleLast = 0.5f;
  static constexpr float kBarsDelay = 0.4f;
  static constexpr float kBarsSeconds = 0.5f;
  static constexpr float kLetterbox = 120;         // canvas units: each bar's height around a cut scene
  static constexpr float kLetterboxShare = 0.25f;  // of a cut-scene step's duration spent moving the bars
  static constexpr float kLetterboxDelay = 0.1f;
  static constexpr float kLetterboxEndSeconds = 0.5f;

  void Describe(Fields& f) override {
    f.ListensFromCreation();
    f.PlacedIn("scene-Game");
    f.Required("m_canvas", m_canvas)
        .Required("m_maskObject", m_maskObject)
        .Required("m_mask", m_mask)
        .Required("m_cover", m_cover)
        .Required("m_topMask", m_topMask)
        .Required("m_botMask", m_botMask)
        .Required("m_maskTransferPort", m_maskTransferPort)
        .Required("m_lockInput", m_lockInput);
  }

  void OnMaskSceneIn(Vec2 position, GameConstant::GameCallback callback);
  void OnMaskSceneOut(QuitGameReason reason);
  void OnUpdateTargetMask(Vec2 position);
  void OnMaskTeleportMask(Vec2 destination, float duration);
  void OnMaskTransferPort(bool active);
  void OnCutSceneTransition(bool isFull, float duration, bool finish);
  void OnCutSceneFinish();
  void ActiveTopBotMask(bool active);
  /// Whether the letterbox bars cover the whole screen; true at first, so a level's first cut scene opens straight to
  /// the letterbox.
  bool IsClose() const { return m_isClose; }

 private:
  /// A bar effect whose end must run even when a new one cuts it short.
  enum class BarsEnd { None, Opening, Closing };

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnLateUpdate() override;
  Routine IMaskSceneIn(Vec2 position, GameConstant::GameCallback callback);
  RoutineHandle IDelayCall(float delayTime, std::function<void()> action);
  /// Tweens the bars as a cut-scene step does, the top one linear and the bottom one on the default curve; gives the
  /// top one's tween, whose end moves the cut scene on.
  Tween TweenLetterbox(float height, float seconds, float delay);
  void OpenLetterbox(float seconds);
  /// Before a new bar effect: finishes an opening at once; says false when a closing has begun and the new effect
  /// must be dropped.
  bool TakeOverBars();
  void FinishOpening();
  void SetBars(float height);
  Tween TweenBars(float height, float seconds, float delay);
  float Half() const;
  Object* Fade() const;
  void SetFade(bool active) const;
  void SetMaskActive(bool active) const;
  /// The circle is shut: home (or the level again) may come.
  static void ClosedOut(QuitGameReason reason);

  Ref<Rect> m_canvas;
  Ref<Object> m_maskObject;
  Ref<Rect> m_mask;
  Ref<Cover> m_cover;
  Ref<Rect> m_topMask;
  Ref<Rect> m_botMask;
  Ref<Image> m_maskTransferPort;
  Ref<Image> m_lockInput;
  bool m_isClose = true;
  bool m_shown = false;  // the scene's opening has begun: until then the cover hides it whole

  BarsEnd m_barsEnd = BarsEnd::None;
  GameConstant::GameCallback m_openingCallback;
};
