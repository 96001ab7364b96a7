#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

/// Builds objects from their definitions in data (see docs/formats.md).
class Templates {
 public:
  /// The template "template/<name>" as a dormant object outside the scene, ready to be instantiated; or none.
  static Object* Find(std::string_view name);
  /// Like `Find`, for a template that has to be there: logs an error otherwise.
  static Ref<Object> Get(std::string_view name);

  /// The definition with every "template" it builds on merged in.
  static Data Expand(const Data& definition, FieldReader& reader);
  /// A dormant tree. What is wrong with the definition goes to `problems`, or without that list to the log.
  static std::unique_ptr<Object> Build(std::string name, const Data& definition,
                                       std::vector<std::string>* problems = nullptr);
  /// A dormant copy. References within the original lead to the copies; all others are kept.
  static std::unique_ptr<Object> Clone(Object& original);

 private:
  struct Pending;

  static void BuildInto(Object& object, const Data& definition, std::vector<std::string>* problems);
  static void AddParts(Object& object, const Data& definition, std::vector<Pending>& pending,
                       std::vector<std::string>* problems);
  static std::unique_ptr<Object> CloneShape(Object& original, CloneMap& clones);
};

/// Puts a copy of a template or of a live object into the scene, with the original's local placement or at a world
/// `position`. It is active if the original's own switch is on.
Object& Instantiate(Object& original, Object* parent = nullptr, std::optional<Vec2> position = {});
/// Builds a definition straight into the scene.
Object& Instantiate(std::string name, const Data& definition, Object* parent = nullptr);

/// Instantiates at a world position and activates the copy, so the original may be an inactive child.
Object& Spawn(Object& original, Object* parent, Vec2 position);

/// The component of `copy` that corresponds to `original`.
Component& Counterpart(const Component& original, Object& copy);

// The same, for an original that is known by one of its components: the result is the copy of that component.

template <std::derived_from<Component> T>
T& Instantiate(T& original, Object* parent = nullptr, std::optional<Vec2> position = {}) {
  return static_cast<T&>(Counterpart(original, Instantiate(original.object(), parent, position)));
}

template <std::derived_from<Component> T>
T& Spawn(T& original, Object* parent, Vec2 position) {
  return static_cast<T&>(Counterpart(original, Spawn(original.object(), parent, position)));
}
