/*
 * Keeps the tree of named objects: parent links, placement, tag, layer and the calls that reach
 * components. Activity and destruction are handed to `Lifecycle`, whose hidden root is the real
 * parent of the top objects; `m_parent` points to it, while `Parent` hides it. A change of
 * placement only marks the object and its descendants as moved, and the world transform is worked
 * out when next read. Parents own their children through raw pointers, so an object must stand in
 * one list of children at a time.
 */
#include "engine/scene/object.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/scene/lifecycle.h"

namespace {

/// Breadth first, so that the shallowest match wins. `searched` is a branch that is known to hold none.
Object* FindBelow(Object& top, std::string_view path, const Object* searched) {
  // The queue grows during the walk, hence the index. Childless children are left out because
  // `Find` could match nothing below them.
  std::vector<Object*> queue{&top};
  for (std::size_t next = 0; next < queue.size(); ++next) {
    if (Object* found = queue[next]->Find(path)) return found;
    for (Object* child : queue[next]->Children()) {
      if (child != searched && !child->Children().empty()) queue.push_back(child);
    }
  }
  return nullptr;
}

// Keeps `value` when the divisor is 0, as no factor could restore it: 6 under 2 gives 3, 6 under 0
// stays 6.
float Ratio(float value, float divisor) { return divisor == 0 ? value : value / divisor; }

}  // namespace

Object::Object(std::string name) : m_name(std::move(name)) {}

// Does not touch the parent's list, so a linked object must be unlinked before it is freed, unless
// its parent goes too.
Object::~Object() {
  for (Object* child : m_children) delete child;
  for (Component* component : m_components) delete component;
}

Object& Object::Create(std::string name, Object* parent) {
  auto* object = new Object(std::move(name));
  Lifecycle::Place(*object, parent);
  return *object;
}

std::string Object::Path() const { return Parent() ? Parent()->Path() + "/" + m_name : m_name; }

void Object::SetTag(std::string tag) {
  if (tag == m_tag) return;
  m_tag = std::move(tag);
  // The index may still list the object under its old tag, which is why look-ups test `HasTag` as
  // well.
  m_tagIndexed = false;
  Lifecycle::IndexTag(*this);
}

void Object::SetLayer(int layer) {
  if (layer == m_layer) return;
  m_layer = layer;
  for (Component* component : m_components) component->OnLayerChanged();
}

void Object::SetActive(bool active) {
  if (active == m_activeSelf) return;
  m_activeSelf = active;
  Lifecycle::Refresh(*this);
}

void Object::Destroy(float delay) { Lifecycle::DestroyLater(*this, delay); }

void Object::DestroyNow() { Lifecycle::DestroyNow({this}); }

// The list is passed by value, so it can shrink while the copy is worked through.
void Object::DestroyChildren() { Lifecycle::DestroyNow(m_children); }

void Object::SetLocalPosition(Vec2 position) {
  if (position == m_position) return;
  m_position = position;
  MarkMoved();
}

void Object::SetLocalRotation(float degrees) {
  if (degrees == m_rotation) return;
  m_rotation = degrees;
  MarkMoved();
}

void Object::SetLocalScale(Vec2 scale) {
  if (scale == m_scale) return;
  m_scale = scale;
  MarkMoved();
}

// Under a mirrored parent, turns go the other way round.
float Object::Rotation() const {
  if (!m_parent) return m_rotation;
  return m_parent->Rotation() + (m_parent->World().IsMirrored() ? -m_rotation : m_rotation);
}

void Object::SetRotation(float degrees) {
  const float turn = m_parent ? degrees - m_parent->Rotation() : degrees;
  // Undoes `Rotation`: under a mirrored parent at 30, a target of 20 makes a turn of -10, stored
  // as 10, which reads back as 30 - 10.
  SetLocalRotation(m_parent && m_parent->World().IsMirrored() ? -turn : turn);
}

Vec2 Object::Scale() const { return m_parent ? m_parent->Scale() * m_scale : m_scale; }

void Object::SetPosition(Vec2 position) {
  SetLocalPosition(m_parent ? m_parent->World().Inverse().Point(position) : position);
}

// A moved object's descendants are all marked too, so the walk can stop at the first one that is.
void Object::MarkMoved() {
  // `OnMoved` is therefore not repeated until `World` has been read and has cleared the mark.
  if (m_moved) return;
  m_moved = true;
  for (Component* component : m_components) component->OnMoved();
  for (Object* child : m_children) child->MarkMoved();
}

const Affine& Object::UpdateWorld() const {
  const Affine local = Affine::From(m_position, m_rotation, m_scale);
  // Reading the parent's `World` clears the marks above first, so that no unmarked object is left
  // below a marked one.
  m_world = m_parent ? m_parent->World() * local : local;
  m_moved = false;
  return m_world;
}

Object* Object::Parent() const { return m_parent == &Lifecycle::Root() ? nullptr : m_parent; }

void Object::SetParent(Object* parent, Keep keep) {
  if (m_dying || parent == Parent()) return;
  if (parent && parent->IsInside(*this)) return Log::Error("{} cannot become a child of itself", Path());

  // Taken before `Link`, since all three depend on the old parent.
  const Vec2 position = Position();
  const float rotation = Rotation();
  const Vec2 scale = Scale();
  Link(parent ? parent : &Lifecycle::Root());
  if (keep == Keep::World) {
    const Vec2 inherited = m_parent->Scale();
    SetPosition(position);
    SetRotation(rotation);
    SetLocalScale({Ratio(scale.x, inherited.x), Ratio(scale.y, inherited.y)});
  }
  Visit([](Object& object) {
    for (Component* component : object.m_components) component->OnReparented();
  });
  Lifecycle::Refresh(*this);
}

// Ownership moves with the list entry, and the object becomes the last sibling. Activity is left
// alone, so `SetParent` and `Scene::ApplyChange` call `Refresh` afterwards.
void Object::Link(Object* parent) {
  if (m_parent) std::erase(m_parent->m_children, this);
  m_parent = parent;
  if (parent) parent->m_children.push_back(this);
  MarkMoved();
}

bool Object::IsInside(const Object& ancestor) const {
  return this == &ancestor || (m_parent && m_parent->IsInside(ancestor));
}

Object& Object::Top() { return Parent() ? Parent()->Top() : *this; }

Object* Object::Find(std::string_view path) {
  if (path.empty()) return this;
  const std::size_t slash = path.find('/');
  const std::string_view name = path.substr(0, slash);
  const std::string_view rest = slash == path.npos ? "" : path.substr(slash + 1);
  if (name == ".") return Find(rest);
  // Steps up to the hidden root too, so "../Door" from a top object finds the top object "Door".
  if (name == "..") return m_parent ? m_parent->Find(rest) : nullptr;
  for (Object* child : m_children) {
    // The first child of that name settles the search; a later namesake is not tried if the rest
    // of the path fails.
    if (child->m_name == name) return child->Find(rest);
  }
  return nullptr;
}

Object* Object::FindNearest(std::string_view path) {
  if (path.starts_with('.')) return Find(path);
  const Object* searched = nullptr;
  // Climbs as far as the hidden root, whose children are the top objects, and skips the branch it
  // has just come from.
  for (Object* from = this; from; searched = from, from = from->m_parent) {
    if (Object* found = FindBelow(*from, path, searched)) return found;
    if (from->m_name == path) return from;
  }
  return nullptr;
}

void Object::Attach(std::unique_ptr<Component> component) {
  component->m_object = this;
  m_components.push_back(component.release());
}

void Object::Wake(Component& component) { Lifecycle::Refresh(component); }

bool Object::Send(std::string_view action, const std::any& argument) {
  bool answered = false;
  // Works on a copy of the list, as an action may add or remove components: removed ones test
  // false, added ones are not called.
  for (const Ref<Component>& component : std::vector<Ref<Component>>(m_components.begin(), m_components.end())) {
    if (!component) continue;
    Fields fields(component, action);
    component->Describe(fields);
    if (!fields.WantedAction()) continue;
    answered = true;
    Guarded(component, [&] { fields.WantedAction()(argument); });
  }
  return answered;
}

bool Object::Answers(std::string_view action) const {
  return std::ranges::any_of(m_components, [action](Component* component) {
    Fields fields(component, action);
    component->Describe(fields);
    return static_cast<bool>(fields.WantedAction());
  });
}
