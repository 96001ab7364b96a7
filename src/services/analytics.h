#pragma once

#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

/// One named, typed value of an analytics event.
struct AnalyticsParameter {
  std::string name;
  std::variant<long, std::string, double> value;
};

using TextMap = std::vector<std::pair<std::string, std::string>>;

/// The analytics service: records named events.
class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;
  virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>* parameters) = 0;

  static AnalyticsService& Get();
  static void Use(std::unique_ptr<AnalyticsService> service);
};

/// The attribution service: in-app events and advert revenue.
class AttributionService {
 public:
  virtual ~AttributionService() = default;
  virtual void Start() = 0;
  virtual void SendEvent(const std::string& name, const TextMap& values) = 0;
  virtual void LogAdRevenue(const std::string& network, const std::string& networkType, double revenue,
                            const std::string& currency, const TextMap& values) = 0;

  static AttributionService& Get();
  static void Use(std::unique_ptr<AttributionService> service);
};
