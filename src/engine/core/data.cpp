/*
 * Holds JSON values and converts them to and from text with the nlohmann library, whose types stay
 * inside this file. Reading feeds the parser's events to a builder that assembles the value
 * directly; writing copies the value into a library object and prints that. Lookups that find
 * nothing return one shared null, and its address is how `Has` tells a missing key from a stored
 * null.
 */
#include "engine/core/data.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

using Json = nlohmann::ordered_json;

// Limits the depth of parsed values, which `ToLibraryJson` later walks by recursion, one call per
// level.
constexpr std::size_t kMaxDepth = 100;
// Just below 2 to the power 53, up to which a double holds every whole number exactly.
constexpr double kLargestExactInteger = 9e15;

const Data& Null() {
  static const Data null;
  return null;
}

/// Builds a `Data` straight from the parser's events.
class Builder final : public nlohmann::json_sax<Json> {
 public:
  // Complete only when the parse succeeds.
  Data result;
  std::string error;

  bool null() override { return Put({}); }
  bool boolean(bool value) override { return Put(value); }
  bool number_integer(number_integer_t value) override { return Put(static_cast<double>(value)); }
  bool number_unsigned(number_unsigned_t value) override { return Put(static_cast<double>(value)); }
  bool number_float(number_float_t value, const string_t&) override { return Put(value); }
  bool string(string_t& value) override { return Put(std::move(value)); }
  bool binary(binary_t&) override { return false; }
  bool start_object(std::size_t) override { return Open(Data::Map()); }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(Data::List()); }
  bool end_array() override { return Close(); }

  bool key(string_t& key) override {
    // The map being filled is the innermost open container. Without this check `Entry` would
    // quietly overwrite the first value.
    if (m_open.back().value.Has(key)) error = "the key \"" + key + "\" is given twice";
    m_open.back().key = std::move(key);
    // Returning false makes the parser stop, here and in the other events.
    return error.empty();
  }

  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& reason) override {
    error = reason.what();
    // Cuts the library's bracketed exception name from the front and keeps the readable part.
    error.erase(0, error.find("] ") + 2);
    return false;
  }

 private:
  struct Container {
    Data value;
    std::string key;
  };

  // Delivers a finished value to the innermost open container, or to `result` when none is open.
  // For [1, {"a": 2}] the 1 is appended to the list, the 2 goes under "a", and closing the map
  // appends it to the list.
  bool Put(Data value) {
    if (m_open.empty()) {
      result = std::move(value);
    } else if (Container& top = m_open.back(); top.value.IsMap()) {
      top.value.Entry(top.key) = std::move(value);
    } else {
      top.value.Append(std::move(value));
    }
    return true;
  }

  bool Open(Data container) {
    // With 100 containers already open, the next one is refused.
    if (m_open.size() >= kMaxDepth) error = "nested too deeply";
    m_open.push_back({std::move(container), {}});
    return error.empty();
  }

  bool Close() {
    Data value = std::move(m_open.back().value);
    // Removed before `Put`, so that the value lands in its parent and not in itself.
    m_open.pop_back();
    return Put(std::move(value));
  }

  std::vector<Container> m_open;
};

Json ToLibraryJson(const Data& data) {
  switch (data.GetKind()) {
    case Data::Kind::Null:
      break;
    case Data::Kind::Bool:
      return data.Bool();
    case Data::Kind::Number: {
      const double number = data.Number();
      // Whole numbers print without a fraction, 3 and not 3.0. Infinity and not-a-number fail this
      // test and are printed by the library as null.
      const bool whole = number == std::trunc(number) && std::abs(number) < kLargestExactInteger;
      return whole ? Json(static_cast<std::int64_t>(number)) : Json(number);
    }
    case Data::Kind::Text:
      return data.Text();
    case Data::Kind::List: {
      Json list = Json::array();
      for (const Data& item : data.Items()) list.push_back(ToLibraryJson(item));
      return list;
    }
    case Data::Kind::Map: {
      Json map = Json::object();
      for (const auto& [key, value] : data.Members()) map[key] = ToLibraryJson(value);
      return map;
    }
  }
  return nullptr;
}

}  // namespace

Data::Data() = default;
// A bool is kept in `m_number` as 1 or 0, which `Bool` reads back.
Data::Data(bool value) : m_kind(Kind::Bool), m_number(value) {}
Data::Data(int value) : Data(static_cast<double>(value)) {}
Data::Data(long value) : Data(static_cast<double>(value)) {}
Data::Data(double value) : m_kind(Kind::Number), m_number(value) {}
// Without this overload a string literal would convert to bool, as C++ prefers that to building a
// `std::string`.
Data::Data(const char* text) : Data(std::string(text)) {}
Data::Data(std::string text) : m_kind(Kind::Text), m_text(std::move(text)) {}
Data::Data(const Data&) = default;
Data::Data(Data&&) noexcept = default;
Data& Data::operator=(const Data&) = default;
Data& Data::operator=(Data&&) noexcept = default;
Data::~Data() = default;

// Compares the printed forms, so maps with the same members in a different order are not equal.
bool Data::operator==(const Data& other) const { return ToJson() == other.ToJson(); }

Data Data::List(std::vector<Data> items) {
  Data list;
  list.m_kind = Kind::List;
  list.m_items = std::move(items);
  return list;
}

Data Data::Map() { return Map({}); }

Data Data::Map(std::vector<Member> members) {
  Data map;
  map.m_kind = Kind::Map;
  map.m_members = std::move(members);
  return map;
}

std::optional<Data> Data::Parse(std::string_view json, std::string* error) {
  Builder builder;
  if (Json::sax_parse(json, &builder, Json::input_format_t::json, /*strict=*/true, /*ignore_comments=*/true)) {
    return std::move(builder.result);
  }
  // The caller may pass null when it does not need the reason.
  if (error) *error = builder.error;
  return std::nullopt;
}

// Invalid UTF-8 is printed as the replacement character; by default the library would throw.
std::string Data::ToJson() const { return ToLibraryJson(*this).dump(-1, ' ', false, Json::error_handler_t::replace); }

int Data::Int(int fallback) const {
  // The range is checked before the cast, which is undefined for a number that does not fit.
  // Not-a-number fails the comparisons and gives the fallback; 2.9 gives 2.
  return IsNumber() && m_number >= INT_MIN && m_number <= INT_MAX ? static_cast<int>(m_number) : fallback;
}

// A member stored as null has its own address and so counts as present.
bool Data::Has(std::string_view key) const { return &(*this)[key] != &Null(); }

const Data& Data::operator[](std::string_view key) const {
  for (const Member& member : m_members) {
    if (member.first == key) return member.second;
  }
  return Null();
}

// Anything but a list has no items, so each index gives null.
const Data& Data::operator[](std::size_t index) const { return index < m_items.size() ? m_items[index] : Null(); }

Data& Data::Entry(std::string_view key) {
  // Any earlier text, number or list is dropped here.
  if (!IsMap()) *this = Map();
  for (Member& member : m_members) {
    if (member.first == key) return member.second;
  }
  // The reference lasts only until members are added or removed, since the vector may move them.
  return m_members.emplace_back(key, Data()).second;
}

void Data::Remove(std::string_view key) {
  // Does nothing when the key is missing or the value is not a map.
  std::erase_if(m_members, [key](const Member& member) { return member.first == key; });
}

void Data::Append(Data item) {
  if (!IsList()) *this = List();
  m_items.push_back(std::move(item));
}
