/*
 * Keeps the slot table that tells weak handles whether their target still lives. Construction
 * takes a vacant slot and writes a fresh id into it; expiry zeroes the entry and hands the slot
 * back. Ids are not reused, so an old handle fails to match even when its slot has a new occupant.
 */
#include "engine/core/ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/log.h"

namespace {

struct Slots {
  std::vector<std::uint64_t> occupants;
  std::vector<std::uint32_t> vacant;
  std::uint64_t lastId = 0;
};

/// Never freed, so that handles in static storage stay readable while the process exits.
Slots& TheSlots() {
  static Slots& slots = *new Slots;
  return slots;
}

std::string ReadableName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         &std::free);
  return name ? name.get() : type.name();
}

}  // namespace

Tracked::Tracked() : m_id(++TheSlots().lastId) {
  Slots& slots = TheSlots();
  if (slots.vacant.empty()) {
    slots.vacant.push_back(slots.occupants.size());
    slots.occupants.push_back(0);
    // Growing the vector may move its storage, so the pointer that handles read through is
    // refreshed.
    s_occupants = slots.occupants.data();
  }
  m_slot = slots.vacant.back();
  slots.vacant.pop_back();
  s_occupants[m_slot] = m_id;
}

Tracked::~Tracked() { Expire(); }

void Tracked::Expire() {
  // The destructor calls this again after an early expiry; without the check the slot would become
  // vacant twice.
  if (m_id == 0) return;
  m_id = s_occupants[m_slot] = 0;
  TheSlots().vacant.push_back(m_slot);
}

void ThrowDeadHandle(const std::type_info& pointerType) {
  std::string name = ReadableName(pointerType);
  name.pop_back();
  throw std::logic_error("used a dead handle to " + name);
}

void ReportAbandoned(const Tracked* owner, const std::exception& reason) {
  Log::Error("{}: {}", owner ? ReadableName(typeid(*owner)) : "callback", reason.what());
}
