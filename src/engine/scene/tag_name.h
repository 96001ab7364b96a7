#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

/// A tag that the code tests. Each one is listed, so that the packer can make sure some shipped content carries it:
/// a tag that nothing carries is a test that never passes. One that rightly has no carrier says why in `unshipped`.
class TagName {
 public:
  explicit TagName(std::string_view name, std::string_view unshipped = {}) : m_name(name), m_unshipped(unshipped) {
    Listed().push_back(this);
  }
  ~TagName() { std::erase(Listed(), this); }
  TagName(const TagName&) = delete;
  TagName& operator=(const TagName&) = delete;

  std::string_view Name() const { return m_name; }
  /// Why no shipped content carries it; empty when some must.
  std::string_view Unshipped() const { return m_unshipped; }
  operator std::string_view() const { return m_name; }
  friend bool operator==(const TagName& tag, std::string_view name) { return tag.m_name == name; }

  /// Every tag the code tests, in the order they were made.
  static const std::vector<const TagName*>& All() { return Listed(); }

 private:
  static std::vector<const TagName*>& Listed() {
    static std::vector<const TagName*> listed;
    return listed;
  }

  std::string_view m_name;
  std::string_view m_unshipped;
};
