#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

// The names of an `enum class`, as the compiler spells them. Works for values from -1 to 46.

namespace enum_names {

inline constexpr int kFirst = -1;
inline constexpr int kCount = 48;

/// The signature ends in "= Type::Name]" for an enumerator and in "= (Type)7]" for any other value.
template <auto Value>
constexpr std::string_view Spell() {
  const std::string_view signature = __PRETTY_FUNCTION__;
  const std::size_t start = signature.find_last_of(":) ", signature.rfind(']')) + 1;
  const std::string_view name = signature.substr(start, signature.find_first_of(";]", start) - start);
  return name[0] == '-' || (name[0] >= '0' && name[0] <= '9') ? std::string_view() : name;
}

template <class E>
inline constexpr auto kNames = []<int... Index>(std::integer_sequence<int, Index...>) {
  return std::array{Spell<static_cast<E>(kFirst + Index)>()...};
}(std::make_integer_sequence<int, kCount>());

}  // namespace enum_names

/// Empty for a value that has no name.
template <class E>
constexpr std::string_view EnumName(E value) {
  const int index = static_cast<int>(value) - enum_names::kFirst;
  return index >= 0 && index < enum_names::kCount ? enum_names::kNames<E>[index] : std::string_view();
}

template <class E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
  for (int index = 0; index < enum_names::kCount && !name.empty(); ++index) {
    if (enum_names::kNames<E>[index] == name) return static_cast<E>(enum_names::kFirst + index);
  }
  return std::nullopt;
}
