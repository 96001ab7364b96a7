#pragma once

#include <algorithm>
#include <utility>
#include <vector>

/// A map that keeps its keys in the order they were first added, as saved maps must.
template <class K, class V>
class OrderedMap {
 public:
  using Entry = std::pair<K, V>;

  bool Contains(const K& key) const { return Find(key) != nullptr; }
  const V* Find(const K& key) const {
    const auto entry = std::ranges::find(m_entries, key, &Entry::first);
    return entry == m_entries.end() ? nullptr : &entry->second;
  }
  V* Find(const K& key) { return const_cast<V*>(std::as_const(*this).Find(key)); }
  /// `fallback` when the key is absent; nothing is added.
  V Get(const K& key, V fallback = {}) const {
    const V* value = Find(key);
    return value ? *value : fallback;
  }
  /// Adds the key at the end, or replaces its value where it stands.
  void Set(const K& key, V value) {
    if (V* existing = Find(key)) {
      *existing = std::move(value);
    } else {
      m_entries.emplace_back(key, std::move(value));
    }
  }
  /// Adds only a key that is not there yet; says whether it did.
  bool TryAdd(const K& key, V value) {
    if (Contains(key)) return false;
    m_entries.emplace_back(key, std::move(value));
    return true;
  }
  void Clear() { m_entries.clear(); }

  bool empty() const { return m_entries.empty(); }
  std::size_t size() const { return m_entries.size(); }
  auto begin() const { return m_entries.begin(); }
  auto end() const { return m_entries.end(); }

  bool operator==(const OrderedMap&) const = default;

 private:
  std::vector<Entry> m_entries;
};
