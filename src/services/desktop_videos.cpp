/*
 * Simulates a rewarded video with a card and timers. Show notes the game's time scale, puts up the
 * card and queues the reports; the reward comes after kSeconds, and the card closes shortly after
 * it. Both that timer and the close button end in CloseCard, which calls Finish to destroy the
 * card and give the time scale back. The showing and the service are globals, so that the static
 * functions can reach them.
 */
#include "services/desktop_videos.h"

#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "services/deferred.h"

namespace {

constexpr std::string_view kCard = "video-card";
constexpr double kCloseAfterReward = 0.6;  // real seconds the card shows its reward before it goes

DesktopVideos::Outcome g_outcome = DesktopVideos::Outcome::Plays;

/// The card on screen, and what the game's time scale was before it.
struct Showing {
  Ref<Object> card;
  float timeScale = 1;
  double startedAt = 0;
  bool rewarded = false;
  bool closed = false;
};
std::optional<Showing> g_showing;
DesktopVideos* g_service = nullptr;

}  // namespace

void DesktopVideos::Behave(Outcome outcome) { g_outcome = outcome; }

bool DesktopVideos::IsShowing() { return g_showing && !g_showing->closed; }

// A second call does nothing, since Finish has set `closed` by then.
void DesktopVideos::CloseCard() {
  if (IsShowing() && g_service) g_service->Finish();
}

void DesktopVideos::StartQualityModule(const std::string&) {}

void DesktopVideos::TrackNetworkState(bool) {}

void DesktopVideos::Start(const std::string&, const std::string& unit, Reports reports) {
  m_reports = std::move(reports);
  g_service = this;
  Log::Info("videos: started with the unit \"{}\"", unit);
  Deferred::Later([this] {
    if (m_reports.initialized) m_reports.initialized();
  });
}

bool DesktopVideos::IsAvailable() const { return g_outcome != Outcome::Unavailable && !IsShowing(); }

void DesktopVideos::Show() {
  if (g_outcome == Outcome::LoadFails || g_outcome == Outcome::ShowFails) {
    // The report is picked and copied now, so a change of outcome before the next frame does not
    // alter this answer. Nothing counts as showing, and the time scale is left alone.
    Deferred::Later([failed = g_outcome == Outcome::LoadFails ? m_reports.loadFailed : m_reports.showFailed] {
      if (failed) failed();
    });
    return;
  }
  // The time scale must be noted before it is set to 0, or Finish would restore the pause.
  g_showing = Showing{nullptr, Clock::TimeScale(), Clock::RealNow()};
  if (m_pauseGame) Clock::SetTimeScale(0);
  // Without the template the show still runs its reports and timers, with `card` left empty.
  if (Object* card = Templates::Find(kCard)) {
    Object& shown = Instantiate(*card);
    Scene::KeepAcrossScenes(shown);
    shown.SetActive(true);
    g_showing->card = shown;
  }
  Deferred::Later([this] {
    if (m_reports.opened) m_reports.opened();
    if (m_reports.impression)
      m_reports.impression(ImpressionData{.revenue = 0, .adNetwork = "house", .adUnit = "rewarded"});
  });
  // Counted in real seconds, since the game's own time may stand still meanwhile.
  Deferred::AfterSeconds(kSeconds, [this] {
    if (!IsShowing()) return;
    g_showing->rewarded = true;
    if (m_reports.rewarded) m_reports.rewarded();
    Deferred::AfterSeconds(kCloseAfterReward, [] { CloseCard(); });
  });
}

// Needs a showing, which CloseCard checks first.
void DesktopVideos::Finish() {
  g_showing->closed = true;
  if (g_showing->card) g_showing->card->Destroy();
  if (m_pauseGame) Clock::SetTimeScale(g_showing->timeScale);
  Deferred::Later([this] {
    if (m_reports.closed) m_reports.closed();
  });
}

/// The time left on the card, in whole seconds, for its countdown.
int VideoCardSecondsLeft() {
  if (!g_showing) return 0;
  // Rounded up, so 4.2 seconds left read as 5, and 0 appears only once the time is up. The max
  // stops it from going negative.
  return static_cast<int>(
      std::ceil(std::max(0.0, DesktopVideos::kSeconds - (Clock::RealNow() - g_showing->startedAt))));
}
