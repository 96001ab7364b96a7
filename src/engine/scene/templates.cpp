/*
 * Turns definitions in data into trees of dormant objects, and copies such trees. Building first
 * merges the templates a definition rests on into plain data, then makes every object and
 * component, and only then reads the components' fields. Cloning keeps the same order: the shape
 * of the whole tree first, then the fields, with a map from originals to copies to redirect
 * references. Merged definitions and finished template objects are kept in two separate caches.
 * The free functions at the end release the finished tree and hand it to `Lifecycle::Place`.
 */
#include "engine/scene/templates.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <stdexcept>

#include "engine/core/content.h"
#include "engine/scene/layers.h"
#include "engine/scene/lifecycle.h"

/// A component whose fields are read once the whole tree exists, since they may name any part of it.
struct Templates::Pending {
  Component* component;
  // Points into the expanded definition, which `BuildInto` has to keep alive and unchanged until
  // the fields are read.
  const Data::Member* entry;
};

namespace {

constexpr std::string_view kPrefix = "template/";

/// "icon#2" is a second "icon": the mark only keeps the keys of a map apart.
std::string_view WithoutMark(std::string_view key) { return key.substr(0, key.find('#')); }

// An upper-case first letter marks a component; the object's own properties start in lower case.
// The cast is needed because `std::isupper` is undefined for negative values of `char`.
bool IsComponentKey(std::string_view key) { return !key.empty() && std::isupper(static_cast<unsigned char>(key[0])); }

void Overlay(Data& definition, const Data& changes, FieldReader& reader);

/// The expanded definition of a named template.
const Data* ExpandedTemplate(const std::string& name, FieldReader& reader) {
  // A map's entries stay where they are when others are added, so the pointers returned from here
  // remain valid through nested expansions.
  static std::map<std::string, Data> expanded;
  static std::vector<std::string> inProgress;

  if (const auto known = expanded.find(name); known != expanded.end()) return &known->second;
  const std::string entry = std::string(kPrefix) + name;
  // A name that is still being expanded has been reached again through its own base or children: A
  // with a child built on B, and B built on A. Stopping here ends what would be an endless
  // recursion, and the caller goes on without a base.
  if (!Content::Has(entry) || std::ranges::count(inProgress, name) > 0) {
    reader.Fail(Content::Has(entry) ? "the template \"" + name + "\" contains itself"
                                    : "unknown template \"" + name + "\"");
    return nullptr;
  }
  inProgress.push_back(name);
  Data definition = Templates::Expand(Content::ReadData(entry), reader);
  // The mark holds for the template itself; what builds on it must not inherit it.
  definition.Remove("abstract");
  inProgress.pop_back();
  return &(expanded[name] = std::move(definition));
}

/// Changes, adds or (with null) removes the child at `path`.
void OverlayChild(Data& parent, std::string_view path, const Data& changes, FieldReader& reader) {
  Data& children = parent.Entry("children");
  // For "panel/icon", `name` is "panel" and "icon" is passed on to the next level. Without a slash
  // `name` is the whole path.
  const std::size_t slash = path.find('/');
  const std::string_view name = path.substr(0, slash);
  const FieldReader::Scope scope(reader, name);
  // Only the last step of a path may add a child; the steps before it must exist already.
  if (slash != path.npos) {
    if (!children.Has(name)) return reader.Fail("there is no such child to change");
    OverlayChild(children.Entry(name), path.substr(slash + 1), changes, reader);
  } else if (changes.IsNull()) {
    children.Remove(name);
  } else if (!children.Has(name) || changes.Has("template")) {
    children.Entry(name) = Templates::Expand(changes, reader);
  } else {
    Overlay(children.Entry(name), changes, reader);
  }
}

void Overlay(Data& definition, const Data& changes, FieldReader& reader) {
  if (!reader.Expect(changes.IsMap(), "an object's definition", changes)) return;
  for (const auto& [key, value] : changes.Members()) {
    // `Expand` has already resolved this key: `definition` starts out as that template's content.
    if (key == "template") continue;
    if (key == "children") {
      reader.Expect(value.IsMap(), "a map from names to children", value);
      for (const auto& [path, child] : value.Members()) OverlayChild(definition, path, child, reader);
    } else if (value.IsNull()) {
      definition.Remove(key);
    } else if (IsComponentKey(key) && value.IsMap() && definition.Has(key)) {
      for (const auto& [field, setting] : value.Members()) definition.Entry(key).Entry(field) = setting;
    } else {
      definition.Entry(key) = value;
    }
  }
}

}  // namespace

Object* Templates::Find(std::string_view name) {
  // Never freed: components may hold handles to templates until the process ends.
  static auto& built = *new std::map<std::string, std::unique_ptr<Object>, std::less<>>;

  if (const auto known = built.find(name); known != built.end()) return known->second.get();
  // A missing template is not remembered, so a later call looks for it again.
  if (!Content::Has(std::string(kPrefix).append(name))) return nullptr;
  // Listed before its fields are read, so that templates can refer to each other.
  auto* object = new Object(std::string(name));
  built[object->Name()].reset(object);
  // With only a "template" key, the build takes its whole content from the cache of expanded
  // definitions.
  BuildInto(*object, Data::Map({{"template", object->Name()}}), nullptr);
  return object;
}

Ref<Object> Templates::Get(std::string_view name) {
  Object* object = Find(name);
  if (!object) Log::Error("unknown template \"{}\"", name);
  return object;
}

Data Templates::Expand(const Data& definition, FieldReader& reader) {
  const Data* base = definition.Has("template") ? ExpandedTemplate(definition["template"].Text(), reader) : nullptr;
  // A copy, since the overlay below must not change the cached template. Even without a base the
  // overlay is needed, as it expands the templates of the children.
  Data expanded = base ? *base : Data::Map();
  Overlay(expanded, definition, reader);
  return expanded;
}

std::unique_ptr<Object> Templates::Build(std::string name, const Data& definition, std::vector<std::string>* problems) {
  std::unique_ptr<Object> object(new Object(std::move(name)));
  BuildInto(*object, definition, problems);
  return object;
}

void Templates::BuildInto(Object& object, const Data& definition, std::vector<std::string>* problems) {
  // No object is given to this reader: the merge works on data alone, before any component exists.
  FieldReader expansion(object.Name(), nullptr, problems);
  const Data expanded = Expand(definition, expansion);
  std::vector<Pending> pending;
  AddParts(object, expanded, pending, problems);

  // By now `AddParts` has been through the whole tree, so a field may refer to a child or sibling
  // that comes later in the definition.
  for (const auto& [component, entry] : pending) {
    FieldReader reader(entry->first, &component->object(), problems);
    Fields fields(component);
    // Every component has this switch, so it is read here together with the fields that the
    // component describes itself.
    fields("enabled", component->m_enabled);
    component->Describe(fields);
    fields.Read(entry->second, reader);
  }
}

// Fills in one object and then, recursively, its children. Simple properties are read at once;
// components are only created and noted in `pending`.
void Templates::AddParts(Object& object, const Data& definition, std::vector<Pending>& pending,
                         std::vector<std::string>* problems) {
  for (const Data::Member& entry : definition.Members()) {
    const auto& [key, value] = entry;
    FieldReader reader(key, &object, problems);
    if (IsComponentKey(key)) {
      if (auto component = ComponentTypes::Make(WithoutMark(key))) {
        // The plain pointer is taken before ownership moves to the object, and stays valid because
        // the component itself does not move.
        pending.push_back({component.get(), &entry});
        object.Attach(std::move(component));
      } else {
        reader.Fail("unknown component");
      }
    } else if (key == "position") {
      ReadField(object.m_position, value, reader);
    } else if (key == "rotation") {
      ReadField(object.m_rotation, value, reader);
    } else if (key == "scale") {
      ReadField(object.m_scale, value, reader);
    } else if (key == "active") {
      ReadField(object.m_activeSelf, value, reader);
    } else if (key == "tag") {
      ReadField(object.m_tag, value, reader);
    } else if (key == "layer") {
      const auto layer = Layers::Find(value.Text());
      // An unknown name is reported and leaves the object on the layer it had.
      if (reader.Expect(layer.has_value(), "the name of a layer", value)) object.m_layer = *layer;
    } else if (key != "children" && key != "abstract") {
      reader.Fail("unknown property");
    }
  }

  for (const auto& [name, childDefinition] : definition["children"].Members()) {
    auto* child = new Object(std::string(WithoutMark(name)));
    child->Link(&object);
    AddParts(*child, childDefinition, pending, problems);
  }
}

std::unique_ptr<Object> Templates::Clone(Object& original) {
  CloneMap clones;
  // Must cover the whole tree before any field is copied: a reference to an object or component
  // without an entry in `clones` could not be led to its copy.
  std::unique_ptr<Object> copy = CloneShape(original, clones);
  original.Visit([&](Object& object) {
    for (Component* component : object.m_components) {
      const auto clone = clones.find(component);
      // A component whose type could not be made has no copy to fill.
      if (clone == clones.end()) continue;
      Fields source(component);
      Fields target(clone->second);
      component->Describe(source);
      static_cast<Component*>(clone->second)->Describe(target);
      // Both sides describe the same type, so the values can go from the original's fields to the
      // copy's, with `clones` translating references.
      target.CopyFrom(source, clones);
    }
  });
  return copy;
}

std::unique_ptr<Object> Templates::CloneShape(Object& original, CloneMap& clones) {
  std::unique_ptr<Object> copy(new Object(original.m_name));
  clones[&original] = copy.get();
  copy->m_tag = original.m_tag;
  copy->m_layer = original.m_layer;
  copy->m_position = original.m_position;
  copy->m_rotation = original.m_rotation;
  copy->m_scale = original.m_scale;
  copy->m_activeSelf = original.m_activeSelf;

  for (Component* component : original.m_components) {
    auto clone = ComponentTypes::Make(component->TypeName());
    if (!clone) {
      Log::Error("{}: {} is not registered and cannot be cloned", original.Path(), component->TypeName());
      continue;
    }
    // Copied by hand, because `Clone` uses only the fields from `Describe`, and this switch is not
    // added to them there.
    clone->m_enabled = component->m_enabled;
    clones[component] = clone.get();
    copy->Attach(std::move(clone));
  }
  for (Object* child : original.m_children) CloneShape(*child, clones).release()->Link(copy.get());
  return copy;
}

Object& Instantiate(Object& original, Object* parent, std::optional<Vec2> position) {
  Object& copy = *Templates::Clone(original).release();
  // The copy has no parent yet, so the world position is converted into the parent's space first.
  // Under an unrotated, unscaled parent at (10, 0), the world position (12, 0) becomes the local
  // (2, 0).
  if (position) copy.SetLocalPosition(parent ? parent->World().Inverse().Point(*position) : *position);
  Lifecycle::Place(copy, parent);
  return copy;
}

Object& Instantiate(std::string name, const Data& definition, Object* parent) {
  Object& object = *Templates::Build(std::move(name), definition).release();
  Lifecycle::Place(object, parent);
  return object;
}

Object& Spawn(Object& original, Object* parent, Vec2 position) {
  Object& copy = Instantiate(original, parent, position);
  copy.SetActive(true);
  return copy;
}

// Goes by place in the list: the third component of the original gives the third of `copy`. This
// relies on `CloneShape` attaching components in the original's order, and `at` throws if the copy
// has too few.
Component& Counterpart(const Component& original, Object& copy) {
  const std::vector<Component*>& siblings = original.object().Components();
  return *copy.Components().at(std::ranges::find(siblings, &original) - siblings.begin());
}
