#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// A JSON value. Maps keep their order. Reading the wrong kind, or a missing key, gives a default and never fails.
class Data {
 public:
  enum class Kind { Null, Bool, Number, Text, List, Map };
  using Member = std::pair<std::string, Data>;

  Data();
  Data(bool value);
  Data(int value);
  Data(long value);
  Data(double value);
  Data(const char* text);
  Data(std::string text);
  Data(const Data&);
  Data(Data&&) noexcept;
  Data& operator=(const Data&);
  Data& operator=(Data&&) noexcept;
  ~Data();

  static Data List(std::vector<Data> items = {});
  static Data Map();
  static Data Map(std::vector<Member> members);

  /// Accepts comments; refuses a key given twice and absurd nesting. On failure `error` says where and why.
  static std::optional<Data> Parse(std::string_view json, std::string* error = nullptr);
  /// One line of JSON.
  std::string ToJson() const;

  Kind GetKind() const { return m_kind; }
  bool IsNull() const { return m_kind == Kind::Null; }
  bool IsBool() const { return m_kind == Kind::Bool; }
  bool IsNumber() const { return m_kind == Kind::Number; }
  bool IsText() const { return m_kind == Kind::Text; }
  bool IsList() const { return m_kind == Kind::List; }
  bool IsMap() const { return m_kind == Kind::Map; }

  bool Bool(bool fallback = false) const { return IsBool() ? m_number != 0 : fallback; }
  double Number(double fallback = 0) const { return IsNumber() ? m_number : fallback; }
  float Float(float fallback = 0) const { return static_cast<float>(Number(fallback)); }
  /// Truncates; a number that an int cannot hold gives the fallback.
  int Int(int fallback = 0) const;
  const std::string& Text() const { return m_text; }
  const std::vector<Data>& Items() const { return m_items; }
  const std::vector<Member>& Members() const { return m_members; }

  bool Has(std::string_view key) const;
  const Data& operator[](std::string_view key) const;
  const Data& operator[](std::size_t index) const;

  /// The member under `key`, added as null if it is missing. Turns this value into a map.
  Data& Entry(std::string_view key);
  void Remove(std::string_view key);
  /// Turns this value into a list.
  void Append(Data item);

  bool operator==(const Data& other) const;

 private:
  Kind m_kind = Kind::Null;
  double m_number = 0;
  std::string m_text;
  std::vector<Data> m_items;
  std::vector<Member> m_members;
};
