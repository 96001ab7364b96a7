/*
 * Looks entries up by name across a list of mounted sources. `Has` and `Read` both go through
 * `SourceOf`, so they agree on which source answers, while `List` gathers names from all of them.
 * The mount order decides which of two equal names is used.
 */
#include "engine/core/content.h"

#include <set>

#include "engine/core/log.h"

namespace {

class SingleEntry final : public ContentSource {
 public:
  SingleEntry(std::string name, std::string bytes) : m_name(std::move(name)), m_bytes(std::move(bytes)) {}

  bool Has(std::string_view name) const override { return name == m_name; }
  // Ignores the name, since `SourceOf` has already matched it through `Has`.
  std::optional<std::string> Read(std::string_view) const override { return m_bytes; }
  std::vector<std::string> Names() const override { return {m_name}; }

 private:
  std::string m_name;
  std::string m_bytes;
};

std::vector<std::shared_ptr<const ContentSource>> g_sources;

const ContentSource* SourceOf(std::string_view name) {
  // Goes backwards so that the newest source hides equal names in older ones.
  for (auto source = g_sources.rbegin(); source != g_sources.rend(); ++source) {
    if ((*source)->Has(name)) return source->get();
  }
  return nullptr;
}

}  // namespace

void Content::Mount(std::shared_ptr<const ContentSource> source) { g_sources.push_back(std::move(source)); }

void Content::Unmount(const ContentSource* source) {
  // Compares addresses, so a source that is not mounted changes nothing.
  std::erase_if(g_sources, [source](const auto& mounted) { return mounted.get() == source; });
}

const ContentSource* Content::Add(std::string name, std::string bytes) {
  auto entry = std::make_shared<SingleEntry>(std::move(name), std::move(bytes));
  // Taken before the pointer is moved away. It serves as the handle for `Unmount`; the list owns
  // the entry.
  const ContentSource* added = entry.get();
  Mount(std::move(entry));
  return added;
}

bool Content::Has(std::string_view name) { return SourceOf(name) != nullptr; }

std::optional<std::string> Content::Read(std::string_view name) {
  const ContentSource* source = SourceOf(name);
  return source ? source->Read(name) : std::nullopt;
}

Data Content::ReadData(std::string_view name) {
  // This text stays if the entry is missing; a failed parse replaces it.
  std::string error = "there is no such content";
  if (const auto text = Read(name)) {
    if (auto data = Data::Parse(*text, &error)) return std::move(*data);
  }
  Log::Error("{}: {}", name, error);
  return {};
}

std::vector<std::string> Content::List(std::string_view prefix) {
  // The set sorts the names and merges those found in several sources. With the prefix "sound/",
  // "sound/click" is listed as "click".
  std::set<std::string> names;
  for (const auto& source : g_sources) {
    for (const std::string& name : source->Names()) {
      if (name.starts_with(prefix)) names.insert(name.substr(prefix.size()));
    }
  }
  return {names.begin(), names.end()};
}
