#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <typeinfo>
#include <vector>

/// Anything a `Ref` can point at.
class Tracked {
 public:
  Tracked();
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked();

  /// Unique for the whole run and rising in creation order; 0 once the thing is gone.
  std::uint64_t Id() const { return m_id; }

 protected:
  /// Makes every handle read as none, ahead of the destructor.
  void Expire();

 private:
  template <class T>
  friend class Ref;

  /// The id of each slot's occupant. A handle is alive while its slot still holds its id.
  static inline std::uint64_t* s_occupants = nullptr;

  std::uint64_t m_id;
  std::uint32_t m_slot;
};

/// Thrown by using a `Ref` that points at nothing; caught by `Guarded`.
[[noreturn]] void ThrowDeadHandle(const std::type_info& pointerType);

/// A weak handle: it reads as none once its target is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) {
    const Tracked* tracked = target;
    if (!tracked || tracked->m_id == 0) return;
    m_target = target;
    m_id = tracked->m_id;
    m_slot = tracked->m_slot;
  }
  Ref(T& target) : Ref(&target) {}
  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const { return m_target && Tracked::s_occupants[m_slot] == m_id ? m_target : nullptr; }
  /// Reads like a pointer: `if (m_target)`, `m_target == other`, passing it to a function.
  operator T*() const { return Get(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* target = Get();
    if (!target) ThrowDeadHandle(typeid(T*));
    return *target;
  }

 private:
  T* m_target = nullptr;
  std::uint64_t m_id = 0;
  std::uint32_t m_slot = 0;
};

void ReportAbandoned(const Tracked* owner, const std::exception& reason);

/// Runs a callback of `owner`. If it uses a dead handle or throws, that is logged and the rest of it is abandoned.
template <class Function>
void Guarded(const Tracked* owner, Function&& function) {
  try {
    function();
  } catch (const std::exception& reason) {
    ReportAbandoned(owner, reason);
  }
}
