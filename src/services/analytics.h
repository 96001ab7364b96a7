#pragma once

#include <functional>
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
  /// Puts another service in place; none brings back the desktop's own.
  static void Use(std::unique_ptr<AnalyticsService> service);
};

/// What the attribution service tells whoever asked for conversion data.
enum class AttributionReport { ConversionData, ConversionDataFailed, AppOpen, AppOpenFailed };

/// How the attribution service starts: where it reports to, whether it and its revenue module log for debugging,
/// the account, and who hears its reports (nobody when empty).
struct AttributionSetup {
  std::string hostPrefix;
  std::string host;
  bool debug = false;
  std::string devKey;
  std::string appId;
  std::function<void(AttributionReport report, const std::string& text)> listener;
};

/// The attribution service: in-app events and advert revenue.
class AttributionService {
 public:
  virtual ~AttributionService() = default;
  /// Sets the host and the debug logging, signs in to the account, then starts the revenue module and the service.
  virtual void Start(const AttributionSetup& setup) = 0;
  virtual void SendEvent(const std::string& name, const TextMap& values) = 0;
  virtual void LogAdRevenue(const std::string& network, const std::string& networkType, double revenue,
                            const std::string& currency, const TextMap& values) = 0;

  static AttributionService& Get();
  /// Puts another service in place; none brings back the desktop's own.
  static void Use(std::unique_ptr<AttributionService> service);
};
