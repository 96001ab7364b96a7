#pragma once

#include "engine/ui/graphic.h"

/// A sprite in an element's rectangle: stretched, nine-sliced, or filled part way.
class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial };

  void Describe(Fields& f) override {
    Graphic::Describe(f);
    f("sprite", sprite)("type", type)("fillMethod", fillMethod)("fillOrigin", fillOrigin)("clockwise", clockwise)(
        "fillAmount", fillAmount)("grey", grey)("nativeSize", m_nativeSize);
  }

  /// Sizes the rectangle to the sprite's pixels, one canvas unit each.
  void SetNativeSize();
  void SetSprite(const Sprite* picture, bool nativeSize = false);
  /// The grey version when `grey` is set and the packer baked one.
  const Sprite* ShownSprite() const;

  void Draw(DrawList& list) override;

  /// None draws the colour alone.
  const Sprite* sprite = nullptr;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  /// Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top, 3 left.
  int fillOrigin = 0;
  bool clockwise = true;
  /// 0 to 1. A sliced image fills horizontally from the left, keeping its corners.
  float fillAmount = 1;
  bool grey = false;

 private:
  void OnCreate() override {
    if (m_nativeSize) SetNativeSize();
  }

  void DrawSimple(DrawList& list, const Sprite* shown, Color tint);
  void DrawSliced(DrawList& list, const Sprite& shown, Color tint);
  void DrawFilled(DrawList& list, const Sprite* shown, Color tint);

  bool m_nativeSize = false;
};
