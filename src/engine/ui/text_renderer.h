#pragma once

#include <string>

#include "engine/render/draw.h"
#include "engine/ui/text.h"

/// Text in the level, such as damage numbers: centred on its object, sized in world units.
class TextRenderer : public Drawable {
 public:
  void Describe(Fields& f) override {
    Drawable::Describe(f);
    f("text", text)("font", font)("size", size)("color", color)("outline", outline)("outlineColor", outlineColor);
  }

  Bounds DrawBounds() const override;
  void Draw(DrawList& list) override;

  std::string text;
  std::string font = "title";
  /// World units.
  float size = 0.5f;
  /// Its alpha fades the outline with the fill.
  Color color = kWhite;
  float outline = 0;
  Color outlineColor = Color::Bytes(0x1d, 0x1a, 0x2e);

 private:
  TextStyle Style() const;
};
