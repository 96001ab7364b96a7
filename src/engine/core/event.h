#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/ref.h"

/// An ordered list of handlers. A subscription ends with its owner, so nothing has to unsubscribe when it is
/// destroyed. A raise goes over the list as it was when the raise began, and may be nested in another.
///
/// A handler is a method of the owner or a lambda, and takes either all the arguments or none.
template <class... Args>
class Event {
 public:
  template <std::derived_from<Tracked> Owner, class Handler>
  void Subscribe(Owner* owner, Handler handler) {
    if constexpr (std::is_member_function_pointer_v<Handler>) {
      Add({owner, KeyOf(handler), [owner, handler]([[maybe_unused]] const Args&... args) {
             if constexpr (std::is_invocable_v<Handler, Owner*, const Args&...>) {
               (owner->*handler)(args...);
             } else {
               (owner->*handler)();
             }
           }});
    } else if constexpr (std::is_invocable_v<Handler, const Args&...>) {
      Add({owner, {}, std::move(handler)});
    } else {
      Add({owner, {}, [handler](const Args&...) mutable { handler(); }});
    }
  }

  /// Removes the last subscription of this method.
  template <class Method>
  void Unsubscribe(const Tracked* owner, Method method) {
    const List& list = Edit();
    for (std::size_t i = list.size(); i-- > 0;) {
      if (list[i].owner.Get() != owner || list[i].key != KeyOf(method)) continue;
      m_list->erase(m_list->begin() + i);
      return;
    }
  }

  /// Removes every subscription of `owner`.
  void Unsubscribe(const Tracked* owner) {
    std::erase_if(Edit(), [owner](const Entry& entry) { return entry.owner.Get() == owner; });
  }

  bool HasSubscribers() const {
    if (!m_list) return false;
    for (const Entry& entry : *m_list) {
      if (entry.owner) return true;
    }
    return false;
  }

  void Raise(const Args&... args) const {
    const std::shared_ptr<List> snapshot = m_list;
    if (!snapshot) return;
    for (const Entry& entry : *snapshot) {
      if (entry.owner) Guarded(entry.owner, [&] { entry.call(args...); });
    }
  }

 private:
  /// The bytes of a pointer to a method.
  using Key = std::array<std::size_t, 2>;
  struct Entry {
    Ref<const Tracked> owner;
    Key key;
    std::function<void(const Args&...)> call;
  };
  using List = std::vector<Entry>;

  template <class Method>
  static Key KeyOf(Method method) {
    static_assert(sizeof(Method) <= sizeof(Key));
    Key key{};
    std::memcpy(key.data(), &method, sizeof(Method));
    return key;
  }

  /// The list without its dead entries, copied first if a raise is walking it.
  List& Edit() {
    if (m_list.use_count() != 1) m_list = m_list ? std::make_shared<List>(*m_list) : std::make_shared<List>();
    std::erase_if(*m_list, [](const Entry& entry) { return !entry.owner; });
    return *m_list;
  }

  void Add(Entry entry) { Edit().push_back(std::move(entry)); }

  std::shared_ptr<List> m_list;
};
