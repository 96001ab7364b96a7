#include "game/core/trigger_relay.h"

#include <stdexcept>

REGISTER_COMPONENT(Trigger2DHelper);

template <class Argument>
void Trigger2DHelper::Relay(const std::vector<TriggerHandler>& handlers, Argument* argument) {
  for (const TriggerHandler& handler : handlers) {
    if (handler.method.empty()) continue;
    // An entry with nowhere to go is a fault of the template: it abandons the relay.
    if (!handler.gameObject) throw std::logic_error("a contact relay names no object for " + handler.method);
    handler.gameObject->Send(handler.method, argument);
  }
}
