#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/lifecycle.h"

/// The objects in play.
class Scene {
 public:
  /// The scene has been replaced: the old objects are gone and the new ones have had `OnCreate`.
  static inline Event<> changedEvent;

  static const std::string& Name();
  static const std::vector<Object*>& TopObjects() { return Lifecycle::Root().Children(); }

  /// At the end of the frame, replaces every object that is not kept by the children of `definition`.
  static void Change(std::string name, Data definition);
  /// Moves the object to the top of the scene and lets it survive scene changes.
  static void KeepAcrossScenes(Object& object);

  // Look-ups see active objects only, and give the oldest first.

  static Object* FindTagged(std::string_view tag);
  static std::vector<Object*> FindAllTagged(std::string_view tag);

  /// `T` is a component class or an interface.
  template <class T>
  static T* Find() {
    const std::vector<Component*> found = Lifecycle::FindComponents(&IsA<T>);
    return found.empty() ? nullptr : dynamic_cast<T*>(found.front());
  }
  template <class T>
  static std::vector<T*> FindAll() {
    std::vector<T*> all;
    for (Component* component : Lifecycle::FindComponents(&IsA<T>)) all.push_back(dynamic_cast<T*>(component));
    return all;
  }

  // For the main loop.

  static void ApplyChange();
  /// Destroys every object, kept or not.
  static void Clear();

 private:
  template <class T>
  static bool IsA(Component& component) {
    return dynamic_cast<T*>(&component) != nullptr;
  }

  static void Unload(bool keptToo);
};
