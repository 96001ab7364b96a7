/*
 * Connects components to the systems that run them and keeps the registry that builds them by
 * name. Enabling and removal are passed to the lifecycle, routines to the scheduler. The registry
 * works both ways, from a name to a factory and from a type to its name.
 */
#include "engine/scene/component.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <typeindex>

#include "engine/scene/lifecycle.h"

namespace {

struct Registry {
  // The keys are views, so a registered name must outlive the registry, as a string literal does.
  std::map<std::string_view, ComponentTypes::Factory> factories;
  std::unordered_map<std::type_index, std::string_view> names;
};

Registry& TheRegistry() {
  // Built on first use, so registrations made during static initialisation work in any order
  // across files.
  static Registry registry;
  return registry;
}

Routine IAfter(Wait wait, std::function<void()> action) {
  // Both parameters are taken by value and so live in the coroutine's frame while it waits.
  co_await std::move(wait);
  action();
}

}  // namespace

std::string_view Component::TypeName() const { return ComponentTypes::NameOf(typeid(*this)); }

void Component::SetEnabled(bool enabled) {
  m_enabled = enabled;
  Lifecycle::Refresh(*this);
}

void Component::Remove() { Lifecycle::RemoveLater(*this); }

RoutineHandle Component::Run(Routine routine) {
  m_ranRoutines = true;
  return Routines::Start(*this, std::move(routine));
}

RoutineHandle Component::After(Wait wait, std::function<void()> action) {
  return Run(IAfter(std::move(wait), std::move(action)));
}

void Component::StopRoutines() {
  // Clears the flag as it reads it, and skips the scheduler for a component that has run nothing
  // since the last stop.
  if (std::exchange(m_ranRoutines, false)) Routines::StopAll(*this);
}

bool ComponentTypes::Register(std::string_view name, const std::type_info& type, Factory factory) {
  TheRegistry().names[type] = name;
  if (TheRegistry().factories.emplace(name, factory).second) return true;
  // Data would build one of the two and never say which: a fault of the program, found before it runs.
  std::fprintf(stderr, "two components are registered as \"%.*s\"\n", static_cast<int>(name.size()), name.data());
  std::abort();
}

std::unique_ptr<Component> ComponentTypes::Make(std::string_view name) {
  const auto entry = TheRegistry().factories.find(name);
  return entry == TheRegistry().factories.end() ? nullptr : entry->second();
}

std::string_view ComponentTypes::NameOf(const std::type_info& type) {
  const auto entry = TheRegistry().names.find(type);
  // An unregistered type gets the compiler's own name for it, which `Make` cannot be expected to
  // know.
  return entry == TheRegistry().names.end() ? type.name() : entry->second;
}

std::vector<std::string_view> ComponentTypes::Names() {
  std::vector<std::string_view> names;
  for (const auto& [name, factory] : TheRegistry().factories) names.push_back(name);
  return names;
}
