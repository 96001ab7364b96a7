#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

class Component;

/// What stays as it is when an object changes its parent.
enum class Keep { World, Local };

/// A named node of the scene tree: a placement, children, and the components that give it behaviour.
class Object final : public Tracked {
 public:
  /// An empty, active object; at the top of the scene if it has no parent.
  static Object& Create(std::string name, Object* parent = nullptr);
  ~Object() override;

  const std::string& Name() const { return m_name; }
  void SetName(std::string name) { m_name = std::move(name); }
  /// The names from the top of the scene down to this object, joined by slashes.
  std::string Path() const;

  const std::string& Tag() const { return m_tag; }
  bool HasTag(std::string_view tag) const { return m_tag == tag; }
  void SetTag(std::string tag);

  int Layer() const { return m_layer; }
  void SetLayer(int layer);

  // Activity

  /// Its own switch is on, and so is every parent's.
  bool IsActive() const { return m_active; }
  bool IsActiveSelf() const { return m_activeSelf; }
  void SetActive(bool active);

  /// At the end of the frame, or after `delay` game seconds.
  void Destroy(float delay = 0);
  void DestroyNow();
  void DestroyChildren();

  // Placement

  Vec2 LocalPosition() const { return m_position; }
  float LocalRotation() const { return m_rotation; }
  Vec2 LocalScale() const { return m_scale; }
  void SetLocalPosition(Vec2 position);
  void SetLocalRotation(float degrees);
  void SetLocalScale(Vec2 scale);
  void SetLocalScale(float scale) { SetLocalScale({scale, scale}); }

  const Affine& World() const { return m_moved ? UpdateWorld() : m_world; }
  Vec2 Position() const { return World().origin; }
  float Rotation() const;
  /// The product of the scales down to this object, signs included.
  Vec2 Scale() const;
  void SetPosition(Vec2 position);
  void SetRotation(float degrees);

  // Hierarchy

  /// None at the top of the scene.
  Object* Parent() const;
  void SetParent(Object* parent, Keep keep = Keep::World);
  /// Also true for `ancestor` itself.
  bool IsInside(const Object& ancestor) const;
  Object& Top();
  /// The list changes when a child is added, moved or destroyed: walk a copy if the loop does any of that.
  const std::vector<Object*>& Children() const { return m_children; }

  /// The descendant at a slash path, active or not; ".." steps up. None if there is no such child.
  Object* Find(std::string_view path);
  /// Like `Find`, for a child that has to be there: using the result otherwise is an error.
  Ref<Object> Child(std::string_view path) { return Find(path); }
  /// How data names an object: the path is tried from this object and from each descendant, nearest first, and then
  /// the same way from each parent in turn.
  Object* FindNearest(std::string_view path);

  // Components

  const std::vector<Component*>& Components() const { return m_components; }

  /// `setUp` fills the fields before the component's first hook runs.
  template <class T, class SetUp>
  T& Add(SetUp setUp) {
    auto component = std::make_unique<T>();
    T& added = *component;
    Attach(std::move(component));
    setUp(added);
    Wake(added);
    return added;
  }
  template <class T>
  T& Add() {
    return Add<T>([](T&) {});
  }

  /// The first component that is a `T` (a component class or an interface), or none.
  template <class T>
  T* Get() const {
    for (Component* component : m_components) {
      if (T* match = dynamic_cast<T*>(component)) return match;
    }
    return nullptr;
  }
  /// Like `Get`, for a component that has to be there: using the result otherwise is an error.
  template <class T>
  Ref<T> Require() const {
    return Get<T>();
  }
  /// Looks at this object, then at each parent.
  template <class T>
  T* GetInParents() const {
    T* match = Get<T>();
    return match || !m_parent ? match : m_parent->GetInParents<T>();
  }
  /// Looks at this object and its descendants, active or not, in hierarchy order.
  template <class T>
  T* GetInChildren() const {
    T* match = Get<T>();
    for (std::size_t i = 0; !match && i < m_children.size(); ++i) match = m_children[i]->GetInChildren<T>();
    return match;
  }
  template <class T>
  std::vector<T*> GetAllInChildren() {
    std::vector<T*> matches;
    Visit([&](Object& object) {
      for (Component* component : object.m_components) {
        if (T* match = dynamic_cast<T*>(component)) matches.push_back(match);
      }
    });
    return matches;
  }
  /// Calls `visit` for this object and every descendant, parents first. It must not change the hierarchy.
  template <class Visitor>
  void Visit(Visitor&& visit) {
    visit(*this);
    for (Object* child : m_children) child->Visit(visit);
  }

  /// Calls the action of that name (see `Fields::Action`) on every component that has one; says whether any had.
  bool Send(std::string_view action, const std::any& argument = {});
  bool Answers(std::string_view action) const;

 private:
  friend class Component;
  friend class Lifecycle;
  friend class Scene;
  friend class Templates;

  explicit Object(std::string name);

  void Attach(std::unique_ptr<Component> component);
  void Wake(Component& component);
  void Link(Object* parent);
  void MarkMoved();
  const Affine& UpdateWorld() const;

  std::string m_name;
  std::string m_tag;
  int m_layer = 0;

  Vec2 m_position;
  float m_rotation = 0;
  Vec2 m_scale = kOne;
  mutable Affine m_world;
  mutable bool m_moved = true;

  bool m_activeSelf = true;
  bool m_active = false;
  bool m_dying = false;
  bool m_tagIndexed = false;
  bool m_keptAcrossScenes = false;

  Object* m_parent = nullptr;
  std::vector<Object*> m_children;       // owned
  std::vector<Component*> m_components;  // owned
};
