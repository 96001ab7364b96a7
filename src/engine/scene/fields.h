#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/data.h"
#include "engine/core/enum_names.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/object.h"

// How settings get from data into components and plain records. A type lists its fields once, in `Describe`; reading,
// cloning, validation and animation all work from that list. A new kind of field is one `ReadField` overload.

class Fields;

template <class T>
concept Record = requires(T& value, Fields& fields) { value.Describe(fields); };

/// What a field is read with: the object whose references it may name, and somewhere to complain.
class FieldReader {
 public:
  /// `where` starts every complaint. Without `problems`, complaints are logged as errors.
  explicit FieldReader(std::string where, Object* owner = nullptr, std::vector<std::string>* problems = nullptr)
      : m_where(std::move(where)), m_owner(owner), m_problems(problems) {}

  Object* Owner() const { return m_owner; }
  bool Failed() const { return m_failed; }
  /// For data from outside the game, which may carry more than it needs: names that no field has are skipped.
  void SkipUnknownFields() { m_skipUnknown = true; }
  bool SkipsUnknownFields() const { return m_skipUnknown; }
  void Fail(std::string_view reason);
  /// Complains unless `holds`, which it returns.
  bool Expect(bool holds, std::string_view what, const Data& found);

  /// The object that a reference names: "@name" is a template, anything else is found by `Object::FindNearest`.
  Object* Resolve(const Data& reference);

  /// Names the field or list item being read, for as long as it lives.
  class Scope {
   public:
    Scope(FieldReader& reader, std::string_view part);
    ~Scope() { m_reader.m_where.resize(m_length); }

   private:
    FieldReader& m_reader;
    std::size_t m_length;
  };

 private:
  std::string m_where;
  Object* m_owner;
  std::vector<std::string>* m_problems;
  bool m_failed = false;
  bool m_skipUnknown = false;
};

/// From each object and component being cloned to its copy.
using CloneMap = std::unordered_map<const Tracked*, Tracked*>;

/// Whether data has to fill a field that names something (an object, a sprite, a list of them): the packer refuses
/// content that leaves a required one empty.
enum class Need { Unstated, Required, Optional };

/// Whether a field's value names something: a reference that is set, a list with something in it.
template <class T>
bool IsBound(const T& value) {
  if constexpr (requires { value.Get(); }) {
    return value.Get() != nullptr;
  } else if constexpr (std::is_pointer_v<T>) {
    return value != nullptr;
  } else if constexpr (requires { value.has_value(); }) {
    return value.has_value() && IsBound(*value);
  } else if constexpr (requires { value.empty(); }) {
    return !value.empty();
  } else {
    return static_cast<bool>(value);
  }
}

/// The list that `Describe` fills: `f("m_speed", m_speed)("m_body", m_body).Action("OnClick", &Door::OnClick)`.
/// `f.Required("m_door", m_door)` says the template or scene must set it; `f.Optional(...)` that leaving it empty is
/// part of the design.
class Fields {
 public:
  explicit Fields(Tracked* owner = nullptr, std::string_view wantedAction = {})
      : m_owner(owner), m_wantedAction(wantedAction) {}

  template <class T>
  Fields& operator()(std::string_view name, T& value);
  template <class T>
  Fields& Required(std::string_view name, T& value) {
    return Stated(name, value, Need::Required);
  }
  template <class T>
  Fields& Optional(std::string_view name, T& value) {
    return Stated(name, value, Need::Optional);
  }

  /// The component's work starts in its create hook (it subscribes there to what it must hear from the start), so
  /// an object that starts inactive would put it off until something shows the object: the packer refuses that.
  Fields& ListensFromCreation() {
    m_listensFromCreation = true;
    return *this;
  }
  /// The scene or screen template that has to hold this component: the managers and screens that a scene places.
  Fields& PlacedIn(std::string_view scene) {
    m_placedIn.push_back(scene);
    return *this;
  }

  /// Lets data (a button, a clip's event, a relay) and `Object::Send` call a method by name. It takes at most one
  /// argument, which data gives like a field's value.
  template <class Owner, class Result, class... Parameter>
  Fields& Action(std::string_view name, Result (Owner::*method)(Parameter...));

  /// Reads a map of values; a name that is not listed is a problem.
  void Read(const Data& values, FieldReader& reader) const;
  /// `source` describes another value of the same type.
  void CopyFrom(const Fields& source, const CloneMap& clones) const;
  bool Has(std::string_view name) const { return Find(name) != nullptr; }
  /// The field's address if it has exactly this type.
  template <class T>
  T* Get(std::string_view name) const {
    const Field* field = Find(name);
    return field && *field->type == typeid(T) ? static_cast<T*>(field->value) : nullptr;
  }
  /// The action named at construction, if it was listed.
  const std::function<void(const std::any&)>& WantedAction() const { return m_action; }

  /// The required fields that are empty, in the order they were listed.
  std::vector<std::string_view> Unbound() const;
  /// Whether `ListensFromCreation` was said.
  bool StartsAtCreation() const { return m_listensFromCreation; }
  const std::vector<std::string_view>& Scenes() const { return m_placedIn; }

 private:
  struct Field {
    std::string_view name;
    void* value;
    const std::type_info* type;
    void (*read)(void* value, const Data& data, FieldReader& reader);
    void (*copy)(void* to, void* from, const CloneMap& clones);
    Need need = Need::Unstated;
    bool (*bound)(const void* value) = nullptr;
  };

  template <class T>
  Fields& Stated(std::string_view name, T& value, Need need) {
    (*this)(name, value);
    m_fields.back().need = need;
    m_fields.back().bound = [](const void* field) { return IsBound(*static_cast<const T*>(field)); };
    return *this;
  }

  const Field* Find(std::string_view name) const;
  void Add(const Field& field);

  std::vector<Field> m_fields;
  Tracked* m_owner;
  std::string_view m_wantedAction;
  std::function<void(const std::any&)> m_action;
  bool m_listensFromCreation = false;
  std::vector<std::string_view> m_placedIn;
};

/// A call that data asks for: "Action" goes to the nearest object, from this one upwards, that has such an action;
/// {"to": "door", "action": "Open", "with": 2} names the receiver or an argument.
struct Callback {
  Ref<Object> to;
  std::string action;
  Data with;

  explicit operator bool() const { return !action.empty(); }
  void operator()() const;
  /// Passes `argument` instead of `with`. An object or component is passed as a pointer.
  void operator()(const std::any& argument) const;
};

void ReadField(bool& value, const Data& data, FieldReader& reader);
void ReadField(int& value, const Data& data, FieldReader& reader);
void ReadField(long& value, const Data& data, FieldReader& reader);
void ReadField(float& value, const Data& data, FieldReader& reader);
void ReadField(double& value, const Data& data, FieldReader& reader);
void ReadField(std::string& value, const Data& data, FieldReader& reader);
void ReadField(Data& value, const Data& data, FieldReader& reader);
/// [x, y], or one number for both.
void ReadField(Vec2& value, const Data& data, FieldReader& reader);
/// [left, bottom, right, top]
void ReadField(Bounds& value, const Data& data, FieldReader& reader);
/// "#rrggbb" or "#rrggbbaa"
void ReadField(Color& value, const Data& data, FieldReader& reader);
void ReadField(Callback& value, const Data& data, FieldReader& reader);

/// An enumerator's name, or its number.
template <class E>
  requires std::is_enum_v<E>
void ReadField(E& value, const Data& data, FieldReader& reader) {
  const auto named = EnumFromName<E>(data.IsNumber() ? EnumName(static_cast<E>(data.Int())) : data.Text());
  if (reader.Expect(named.has_value(), "one of the names of its kind", data)) value = *named;
}

template <class T>
void ReadField(Ref<T>& value, const Data& data, FieldReader& reader) {
  Object* object = reader.Resolve(data);
  if constexpr (std::is_same_v<T, Object>) {
    value = object;
  } else {
    value = object ? object->Get<T>() : nullptr;
    reader.Expect(!object || value, "an object with a component of the field's type", data);
  }
}

template <class T>
void ReadField(std::optional<T>& value, const Data& data, FieldReader& reader) {
  value.reset();
  if (!data.IsNull()) ReadField(value.emplace(), data, reader);
}

template <class T>
void ReadField(std::vector<T>& list, const Data& data, FieldReader& reader) {
  if (!reader.Expect(data.IsList(), "a list", data)) return;
  list.clear();
  for (const Data& item : data.Items()) {
    const FieldReader::Scope scope(reader, std::to_string(list.size()));
    T value{};
    ReadField(value, item, reader);
    list.push_back(std::move(value));
  }
}

template <Record T>
void ReadField(T& record, const Data& data, FieldReader& reader) {
  Fields fields;
  record.Describe(fields);
  fields.Read(data, reader);
}

template <class T>
void CopyField(T& to, T& from, const CloneMap& clones) {
  if constexpr (Record<T>) {
    Fields target;
    Fields source;
    to.Describe(target);
    from.Describe(source);
    target.CopyFrom(source, clones);
  } else {
    to = from;
  }
}

template <class T>
void CopyField(Ref<T>& to, Ref<T>& from, const CloneMap& clones) {
  const auto clone = clones.find(from.Get());
  to = clone == clones.end() ? from.Get() : dynamic_cast<T*>(clone->second);
}

void CopyField(Callback& to, Callback& from, const CloneMap& clones);

template <class T>
  requires(!std::is_arithmetic_v<T>)
void CopyField(std::vector<T>& to, std::vector<T>& from, const CloneMap& clones) {
  to.resize(from.size());
  for (std::size_t i = 0; i < from.size(); ++i) CopyField(to[i], from[i], clones);
}

template <class T>
Fields& Fields::operator()(std::string_view name, T& value) {
  Add({name, &value, &typeid(T),
       [](void* field, const Data& data, FieldReader& reader) { ReadField(*static_cast<T*>(field), data, reader); },
       [](void* to, void* from, const CloneMap& clones) {
         CopyField(*static_cast<T*>(to), *static_cast<T*>(from), clones);
       }});
  return *this;
}

[[noreturn]] void ThrowWrongArgument(std::string_view action);

/// Hands `call` the argument as a `T`, whether it was sent as a value, as a pointer or as data.
template <class T, class Call>
void WithArgument(const std::any& argument, std::string_view action, Call call) {
  if (auto* pointer = std::any_cast<T*>(&argument)) return call(**pointer);
  if constexpr (std::is_copy_constructible_v<T>) {
    if (std::optional<T> value; const T* sent = std::any_cast<T>(&argument)) return call(value.emplace(*sent));
    if constexpr (requires(T& value, FieldReader& reader) { ReadField(value, Data(), reader); }) {
      if (const Data* data = std::any_cast<Data>(&argument)) {
        FieldReader reader{std::string(action)};
        T value{};
        ReadField(value, *data, reader);
        return call(value);
      }
    }
  }
  ThrowWrongArgument(action);
}

template <class Owner, class Result, class... Parameter>
Fields& Fields::Action(std::string_view name, Result (Owner::*method)(Parameter...)) {
  static_assert(sizeof...(Parameter) <= 1);
  if (name != m_wantedAction) return *this;
  m_action = [owner = static_cast<Owner*>(m_owner), method, name]([[maybe_unused]] const std::any& argument) {
    if constexpr (sizeof...(Parameter) == 0) {
      (void)name;
      (owner->*method)();
    } else {
      WithArgument<std::remove_cvref_t<Parameter>...>(argument, name, [&](auto& value) { (owner->*method)(value); });
    }
  };
  return *this;
}
