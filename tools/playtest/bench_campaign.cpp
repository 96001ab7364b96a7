/*
 * Measures a whole campaign run frame by frame and sums it up by level. A meter listens for scene
 * changes and loaded levels, while the campaign calls it back after each frame with the update
 * time. From these it sorts the samples into spans, starting with one for the boot and opening
 * another when a different map level becomes ready. Once the campaign ends, the spans are printed
 * one by one, pooled into a figure for the whole run, and ranked to show the worst levels.
 */
#include "bench_campaign.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>
#include <vector>

#include "campaign.h"
#include "engine/core/ref.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "game/core/hubs/game_controller.h"
#include "game/core/level_config.h"
#include "game/core/main_model.h"

namespace {

constexpr std::string_view kGameScene = "Game";
constexpr double kMedian = 0.5;
constexpr double kPercentile = 0.99;
constexpr std::size_t kWorstShown = 3;

/// The frames of one level, from its load to the next level's.
struct Span {
  std::string name;
  // Stays -1 for frames before the first level is ready, which keeps the boot span out of the
  // worst lists.
  int mapLevel = -1;
  std::vector<double> loadMs;  // one a load: a restart loads the level again
  std::vector<double> updateMs;
  std::vector<double> drawCalls;
  std::vector<double> overdraw;
};

struct Figures {
  double p50 = 0;
  double p99 = 0;
  double max = 0;
};

/// Nearest rank: the smallest sample that at least that share of the samples do not exceed.
Figures Summarise(std::vector<double> samples) {
  // A span may have no samples of some kind, such as loads during boot; zeros stand in for them,
  // and the ranks below can rely on at least one sample.
  if (samples.empty()) return {};
  std::ranges::sort(samples);
  const auto rank = [&](double fraction) {
    // For 10 samples the median is rank 5 and p99 is ceil(9.9) = 10, the largest. The clamp keeps
    // the rank between 1 and the sample count before it becomes an index.
    const auto index = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(samples.size())));
    return samples[std::clamp<std::size_t>(index, 1, samples.size()) - 1];
  };
  return {rank(kMedian), rank(kPercentile), samples.back()};
}

std::string Show(const Figures& figures, const char* format) {
  return fmt::format(fmt::runtime(format), figures.p50, figures.p99, figures.max);
}

/// Sorts the frames into spans as the hub's events tell where the run is.
struct Meter : Tracked {
  // Never empty, so a frame can be added to the last span at any time.
  std::vector<Span> spans{Span{.name = "boot"}};
  bool loading = false;  // from the game scene's change to the level being ready
  bool ready = false;    // the level became ready in the frame being measured
  double loadMs = 0;

  void Start() {
    Scene::changedEvent.Subscribe(this, [this] {
      // Changes to other scenes leave the state alone, so the frames of a home screen stay with
      // the level played before it.
      if (Scene::Name() != kGameScene) return;
      loading = true;
      loadMs = 0;
    });
    // Only noted here, because the frame is still running: its time arrives in AfterFrame and
    // belongs to the load. The event is ignored when no load is under way.
    GameController::levelLoadedEvent.Subscribe(this, [this] { ready = loading; });
  }

  // The update time was measured before this call, so drawing here does not add to it. Draw calls
  // and overdraw are recorded for each frame, but the update time only outside a load.
  void AfterFrame(double updateMs) {
    Renderer::DrawFrame();
    const RenderStats& drawn = Renderer::Stats();
    spans.back().drawCalls.push_back(drawn.drawCalls);
    spans.back().overdraw.push_back(drawn.overdraw);
    if (!loading) {
      spans.back().updateMs.push_back(updateMs);
      return;
    }
    // Loading frames of 40, 25 and 10 ms, the last being the one that became ready, give a single
    // load of 75 ms.
    loadMs += updateMs;
    if (!std::exchange(ready, false)) return;
    loading = false;
    const int mapLevel = MainModel::GetMapLevel();
    // A restart keeps the map level, so it stays in the same span and adds another load to it.
    if (spans.back().mapLevel != mapLevel) {
      const LevelConfig* config = LevelConfig::instance;
      spans.push_back(
          {.name = config ? config->GetLevelName(config->GetRealLevelIndex(mapLevel)) : "?", .mapLevel = mapLevel});
    }
    spans.back().loadMs.push_back(loadMs);
  }
};

std::string Line(const std::string& label, const Span& span) {
  return fmt::format("{}: load {}; update {} ms; draw calls {}; overdraw {}", label,
                     span.loadMs.empty() ? "none" : Show(Summarise(span.loadMs), "p50 {:.1f} max {:.1f} ms"),
                     Show(Summarise(span.updateMs), "p50 {:.3f} p99 {:.3f} max {:.2f}"),
                     Show(Summarise(span.drawCalls), "p50 {:.0f} p99 {:.0f} max {:.0f}"),
                     Show(Summarise(span.overdraw), "p50 {:.2f} p99 {:.2f} max {:.2f}"));
}

/// The spans with the highest figure that `measure` picks, highest first.
void Worst(const std::vector<Span>& spans, const std::string& what, const std::function<double(const Span&)>& measure,
           const char* unit, std::ostream& out) {
  // Points into the caller's spans, which must not change while the list is in use.
  std::vector<const Span*> order;
  for (const Span& span : spans) {
    if (span.mapLevel >= 0) order.push_back(&span);
  }
  // The measure is the sort's projection, worked out afresh at each comparison; that is affordable
  // for a campaign's few spans.
  std::ranges::sort(order, std::greater{}, [&](const Span* span) { return measure(*span); });
  out << "worst " << what << ":";
  for (std::size_t i = 0; i < std::min(kWorstShown, order.size()); ++i) {
    out << fmt::format(" level {} {} {:.3g}{}", order[i]->mapLevel, order[i]->name, measure(*order[i]), unit);
  }
  out << std::endl;
}

}  // namespace

int BenchCampaign(const std::string& routes, std::optional<int> first, std::optional<int> last, std::ostream& out) {
  Meter meter;
  // Subscribed before the campaign starts, so that the first level's scene change is not missed.
  // The meter must outlive the run, as the callback holds it by reference.
  meter.Start();
  PlaytestOptions options;
  options.afterFrame = [&meter](double updateMs) { meter.AfterFrame(updateMs); };
  const int status = Campaign(routes, first, last, out, options);

  // Samples are pooled rather than the levels' percentiles averaged, so a long level weighs more
  // than a short one.
  Span whole{.name = "whole run"};
  for (const Span& span : meter.spans) {
    out << Line(span.mapLevel < 0 ? span.name : fmt::format("level {} {}", span.mapLevel, span.name), span)
        << std::endl;
    whole.loadMs.insert(whole.loadMs.end(), span.loadMs.begin(), span.loadMs.end());
    whole.updateMs.insert(whole.updateMs.end(), span.updateMs.begin(), span.updateMs.end());
    whole.drawCalls.insert(whole.drawCalls.end(), span.drawCalls.begin(), span.drawCalls.end());
    whole.overdraw.insert(whole.overdraw.end(), span.overdraw.begin(), span.overdraw.end());
  }
  // Draw calls get one sample for each measured frame, loading included, so their number is the
  // frame count.
  out << Line(fmt::format("whole run, {} frames", whole.drawCalls.size()), whole) << std::endl;
  // Ranked by p99, so that in a long level a lone slow frame does not decide the order; the lists
  // below rank by the maximum.
  Worst(
      meter.spans, "update p99", [](const Span& s) { return Summarise(s.updateMs).p99; }, " ms", out);
  Worst(
      meter.spans, "draw calls", [](const Span& s) { return Summarise(s.drawCalls).max; }, "", out);
  Worst(
      meter.spans, "overdraw", [](const Span& s) { return Summarise(s.overdraw).max; }, "", out);
  Worst(
      meter.spans, "load", [](const Span& s) { return Summarise(s.loadMs).max; }, " ms", out);
  return status;
}
