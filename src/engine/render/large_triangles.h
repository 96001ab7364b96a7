#pragma once

#include <SDL2/SDL.h>

#include <span>
#include <vector>

#include "engine/core/math.h"

/// SDL's software renderer, which the offscreen window and a window without graphics acceleration draw through,
/// works a textured triangle's texture coordinates out in 32-bit integers: four times the triangle's doubled area in
/// pixels, times the texel coordinate of a corner, must stay below 2^31, or the triangle fills with texels from
/// elsewhere on its page. A sprite far into a large page, drawn a thousand pixels wide, is past that.
///
/// Cuts each such triangle of a batch into even pieces that fit, and keeps the others as they are. A triangle is cut
/// into n by n pieces along its edges, and the points along an edge depend only on its two ends and n, so the two
/// halves of a quad, which agree on n, still meet along their diagonal without a crack. `texels` is the page's size
/// in pixels. Gives whether anything was cut; only then are `vertices` and `indices` filled.
bool SplitLargeTriangles(std::span<const SDL_Vertex> from, std::span<const int> fromIndices, Vec2 texels,
                         std::vector<SDL_Vertex>& vertices, std::vector<int>& indices);
