#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

/// Runs the hooks of objects and components at the right moments. For the engine's own use; the game goes through
/// `Object`, `Component` and `Scene`.
class Lifecycle {
 public:
  /// The unseen parent of the scene's top objects.
  static Object& Root();

  /// Takes over a tree that is not in the scene yet, and activates it.
  static void Place(Object& object, Object* parent);
  /// Brings the hooks up to date after a change of activity.
  static void Refresh(const std::vector<Object*>& objects);
  static void Refresh(Object& object) { Refresh(std::vector{&object}); }
  static void Refresh(Component& component);

  static void DestroyLater(Object& object, float delay);
  static void RemoveLater(Component& component);
  static void DestroyNow(std::vector<Object*> objects);

  static void RunStarts();
  static void RunPhysicsStep() { RunPhase(Component::kPhysicsStep, &Component::OnPhysicsStep); }
  static void RunUpdate() { RunPhase(Component::kUpdate, &Component::OnUpdate); }
  static void RunAnimate() { RunPhase(Component::kAnimate, &Component::OnAnimate); }
  static void RunLateUpdate() { RunPhase(Component::kLateUpdate, &Component::OnLateUpdate); }
  static void RunApplicationPause(bool paused);
  static void RunApplicationQuit();
  /// Carries out the destructions that are due, then frees everything destroyed in this frame.
  static void EndFrame();

  static void IndexTag(Object& object);
  /// The objects that have been active with this tag; some may have lost it or be gone.
  static const std::vector<Ref<Object>>& Tagged(std::string_view tag);
  /// The components on active objects whose class passes `isWanted`, oldest first.
  static std::vector<Component*> FindComponents(bool (*isWanted)(Component&));

 private:
  static void UpdateActivity(Object& object, std::vector<Ref<Component>>& changed);
  static void IndexType(Component& component);
  static void Enlist(Component& component);
  static void RunPhase(Component::Phase phase, void (Component::*hook)());
  static void RunDestroyHooks(const std::vector<Component*>& components);
  static void RemoveNow(Component& component);
};
