#include "engine/render/draw.h"

// Weak stand-ins for the renderer's definitions, so that rigs build and run headless before the renderer is part of
// the same build. The renderer's own definitions replace them at link time; delete this file once it is in.

__attribute__((weak)) const Sprite* Sprites::Find(std::string_view /*name*/) { return nullptr; }

__attribute__((weak)) void DrawList::Image(const Sprite& /*sprite*/, const Affine& /*where*/, Color /*tint*/,
                                           Blend /*blend*/) {}

__attribute__((weak)) void ReadField(SortingLayer& layer, const Data& data, FieldReader& /*reader*/) {
  layer.index = data.Int();
}
