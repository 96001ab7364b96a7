// The desktop's analytics and attribution: every event becomes a line in a log beside the profile.

#include "engine/core/data.h"
#include "services/analytics.h"
#include "services/event_log.h"

namespace {

// Visits whichever alternative the parameter's value holds, so that the Data is built from the
// value's own type instead of from a text. A new alternative must be one that Data can be built
// from, or this stops compiling.
Data ValueOf(const AnalyticsParameter& parameter) {
  return std::visit([](const auto& value) { return Data(value); }, parameter.value);
}

// The result starts as a map, so empty input still gives a map in the log line.
Data MapOf(const TextMap& values) {
  Data map = Data::Map();
  for (const auto& [key, value] : values) map.Entry(key) = value;
  return map;
}

class DesktopAnalytics final : public AnalyticsService {
 public:
  void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>* parameters) override {
    Data event = Data::Map({{"event", name}});
    if (parameters) {
      // `values` refers to the slot inside `event`, so filling it changes the event itself. A null
      // pointer leaves "parameters" out of the line, while an empty list still writes the key with
      // an empty map.
      Data& values = event.Entry("parameters") = Data::Map();
      for (const AnalyticsParameter& parameter : *parameters) values.Entry(parameter.name) = ValueOf(parameter);
    }
    m_log.Append(event.ToJson());
  }

 private:
  EventLog m_log{"analytics.jsonl"};
};

// Three shapes of line share one file and are told apart by their first key: "started", "event" or
// "revenue".
class DesktopAttribution final : public AttributionService {
 public:
  // The account key stays out of the log.
  void Start(const AttributionSetup& setup) override {
    // Prefix and host are joined with nothing between them, so "a." and "b.c" give "a.b.c". Of the
    // listener only its presence is written.
    m_log.Append(Data::Map({{"started", true},
                            {"host", setup.hostPrefix + setup.host},
                            {"debug", setup.debug},
                            {"conversionData", static_cast<bool>(setup.listener)}})
                     .ToJson());
  }

  void SendEvent(const std::string& name, const TextMap& values) override {
    m_log.Append(Data::Map({{"event", name}, {"values", MapOf(values)}}).ToJson());
  }

  void LogAdRevenue(const std::string& network, const std::string& networkType, double revenue,
                    const std::string& currency, const TextMap& values) override {
    m_log.Append(Data::Map({{"revenue", revenue},
                            {"network", network},
                            {"networkType", networkType},
                            {"currency", currency},
                            {"values", MapOf(values)}})
                     .ToJson());
  }

 private:
  EventLog m_log{"attribution.jsonl"};
};

// Each pair of template arguments has a static of its own, so analytics and attribution never
// share a slot. The reference returned lets Use replace what Get reads.
template <class Service, class Desktop>
std::unique_ptr<Service>& Current() {
  static std::unique_ptr<Service> service = std::make_unique<Desktop>();
  return service;
}

}  // namespace

AnalyticsService& AnalyticsService::Get() { return *Current<AnalyticsService, DesktopAnalytics>(); }
// Null puts a fresh desktop service back, so Get has an object to return. The service replaced is
// destroyed here, which ends the life of references taken from Get before.
void AnalyticsService::Use(std::unique_ptr<AnalyticsService> service) {
  Current<AnalyticsService, DesktopAnalytics>() = service ? std::move(service) : std::make_unique<DesktopAnalytics>();
}

AttributionService& AttributionService::Get() { return *Current<AttributionService, DesktopAttribution>(); }
void AttributionService::Use(std::unique_ptr<AttributionService> service) {
  Current<AttributionService, DesktopAttribution>() =
      service ? std::move(service) : std::make_unique<DesktopAttribution>();
}
