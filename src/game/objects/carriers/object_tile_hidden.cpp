#include "engine/render/tile_layer.h"
#include "game/core/game_constant.h"
#include "game/core/hidden_passage.h"
#include "game/player/player.h"

/// Tiles over a hidden passage: they fade out while the hero is inside, and the hero's shots pass them meanwhile.
class ObjectTileHidden : public Component, public HiddenPassage {
 public:
  void Describe(Fields& f) override { f.Required("m_tile", m_tile); }
  bool Open() const override { return active; }

  /// The hero is inside the passage.
  bool active = false;

 private:
  static constexpr float kFade = 1;  // seconds

  void OnCreate() override {}

  void OnTriggerEnter(Collider& other) override {
    if (!IsHero(other)) return;
    active = true;
    FadeTo(0);
  }

  void OnTriggerExit(Collider& other) override {
    if (!IsHero(other)) return;
    active = false;
    FadeTo(1);
  }

  static bool IsHero(const Collider& other) {
    return other.object().HasTag(GameConstant::TAG_PLAYER) && other.Get<Player>();
  }

  void FadeTo(float alpha) {
    m_tweener.Kill();
    m_tweener = TweenValue(m_tile->color.a, alpha, kFade, [this](float value) { m_tile->color = {1, 1, 1, value}; });
  }

  void OnDestroy() override { m_tweener.Kill(); }

  Ref<TileLayer> m_tile;
  Tween m_tweener;
};
REGISTER_COMPONENT(ObjectTileHidden);
