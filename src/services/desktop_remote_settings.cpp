/*
 * Serves typed settings out of three maps: the defaults, the last fetched values and the active
 * ones. Fetch fills only the fetched map and Activate copies it over the active one, so new values
 * show only after both have run in that order. The getters go through Find, which asks the active
 * map first and the defaults second. Callbacks are handed to Deferred, so none runs inside the
 * call that asked for it.
 */
#include "services/desktop_remote_settings.h"

#include <charconv>

#include "engine/core/content.h"
#include "engine/core/log.h"
#include "engine/platform/http.h"
#include "services/deferred.h"
#include "services/deployment.h"

namespace {

constexpr std::string_view kPackedCopy = "config/remote";
constexpr double kFetchTimeout = 10;   // seconds
constexpr double kLongLimit = 0x1p63;  // the first whole number past what a long holds, either way

// The outer level tells whether ServeFrom was called at all; until then the deployment's URL
// counts. Passing none fills the outer level with an empty inner one, which is a choice too.
std::optional<std::optional<std::string>> g_source;

std::optional<std::string> Source() { return g_source ? *g_source : Deployment::Get().remoteSettingsUrl; }

}  // namespace

void DesktopRemoteSettings::ServeFrom(std::optional<std::string> source) { g_source = std::move(source); }

void DesktopRemoteSettings::CheckDependencies(std::function<void(bool, std::string)> done) {
  Deferred::Later([done = std::move(done)] { done(true, "available"); });
}

// Adds to the defaults already there; a key given again takes the later value.
void DesktopRemoteSettings::SetDefaults(std::vector<std::pair<std::string, Data>> defaults) {
  for (auto& [key, value] : defaults) m_defaults[key] = std::move(value);
}

void DesktopRemoteSettings::Fetch(std::function<void()> done) {
  // A text that does not parse to a map leaves the earlier fetch in place. A good one replaces it
  // whole, so a key it lacks falls back to its default once activated.
  const auto take = [this](std::string_view text, std::string_view from) {
    std::string error;
    const std::optional<Data> data = Data::Parse(text, &error);
    if (!data || !data->IsMap()) {
      Log::Warning("the remote settings from {} are not a JSON object: {}", from, error);
      return;
    }
    m_fetched.clear();
    for (const auto& [key, value] : data->Members()) m_fetched[key] = value;
    m_hasFetched = true;
  };

  const std::optional<std::string> source = Source();
  if (!source) {
    Deferred::Later([done = std::move(done)] {
      Log::Warning("the remote settings could not be fetched: no connection");
      done();
    });
  } else if (source->empty()) {
    Deferred::Later([take, done = std::move(done)] {
      if (const auto text = Content::Read(kPackedCopy)) take(*text, kPackedCopy);
      done();
    });
  } else {
    const HttpRequest request = Http::Get(*source, {.timeout = kFetchTimeout});
    // The second function holds the answer back until the request is done, so its status and body
    // are read only then.
    Deferred::Later(
        [request, take, done = std::move(done), url = *source] {
          if (request.Succeeded()) {
            take(request.Body(), url);
          } else {
            Log::Warning("the remote settings could not be fetched from {}: {} {}", url, request.Status(),
                         request.Error());
          }
          done();
        },
        [request] { return request.IsDone(); });
  }
}

void DesktopRemoteSettings::Activate(std::function<void()> done) {
  // Without a successful fetch the active values stay as they are. The copy is made at once,
  // before `done` runs.
  if (m_hasFetched) m_active = m_fetched;
  Deferred::Later(std::move(done));
}

// Null when neither map has the key. The pointer leads into a map's own entry, so it must not be
// kept across Activate or SetDefaults.
const Data* DesktopRemoteSettings::Find(std::string_view key) const {
  if (const auto active = m_active.find(key); active != m_active.end()) return &active->second;
  if (const auto fallback = m_defaults.find(key); fallback != m_defaults.end()) return &fallback->second;
  return nullptr;
}

bool DesktopRemoteSettings::GetBool(std::string_view key) const {
  const Data* value = Find(key);
  if (!value) return false;
  if (value->IsBool()) return value->Bool();
  if (value->IsNumber()) return value->Number() != 0;
  // Only the exact text counts: "True" and "1" read as false.
  return value->Text() == "true";
}

long DesktopRemoteSettings::GetLong(std::string_view key) const {
  const Data* value = Find(key);
  if (!value) return 0;
  // A number that a long cannot hold reads as 0, as a text that is no number does.
  if (value->IsNumber()) {
    const double number = value->Number();
    // Checked as a double, because casting one out of range is undefined. The lower limit itself
    // fits a long and the upper does not. 2.9 reads as 2, and NaN fails both comparisons and gives
    // 0.
    return number >= -kLongLimit && number < kLongLimit ? static_cast<long>(number) : 0;
  }
  if (value->IsBool()) return value->Bool() ? 1 : 0;
  long number = 0;
  const std::string& text = value->Text();
  // Reads the leading digits and leaves `number` at 0 when there are none or too many for a long:
  // "12ab" gives 12, "abc" gives 0.
  std::from_chars(text.data(), text.data() + text.size(), number);
  return number;
}

std::string DesktopRemoteSettings::GetString(std::string_view key) const {
  const Data* value = Find(key);
  if (!value) return {};
  if (value->IsText()) return value->Text();
  if (value->IsNull()) return {};
  // Other kinds come as their JSON, so a bool reads as "true" or "false".
  return value->ToJson();
}
