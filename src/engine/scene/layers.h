#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class Data;
class FieldReader;

/// A set of physics layers. In data, a list of layer names.
struct LayerMask {
  std::uint32_t bits = 0;

  static constexpr LayerMask All() { return {~0u}; }
  static LayerMask Of(std::string_view layer);

  constexpr bool Has(int layer) const { return (bits >> layer & 1) != 0; }
  constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
};

void ReadField(LayerMask& mask, const Data& data, FieldReader& reader);

/// The physics layers and which of them touch, from "config/layers": a map from each layer's name to the layers it
/// touches (touching is mutual, so a pair is listed once). The first layer is the one objects start on. Without that
/// entry there is one layer, "default", which touches itself.
class Layers {
 public:
  static constexpr int kMax = 32;

  static std::optional<int> Find(std::string_view name);
  /// Logs an error and gives the first layer if there is no such name.
  static int Index(std::string_view name);
  static const std::string& Name(int layer);
  static LayerMask TouchedBy(int layer);
  static bool Touch(int a, int b) { return TouchedBy(a).Has(b); }
};
