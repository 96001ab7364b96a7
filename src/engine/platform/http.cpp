/*
 * Runs transfers through one libcurl multi handle without blocking the caller. Get and Post build
 * a state in Prepare, and Start puts it in the active list and the multi handle; Poll then moves
 * transfers on and hands each finished one to End, which frees the curl handles and leaves the
 * result in the state. Copies of an HttpRequest share that state, so they see the outcome however
 * late they look. Nothing here locks, so all calls belong on one thread.
 */
#include "engine/platform/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <cmath>

struct HttpRequest::State {
  CURL* easy = nullptr;
  // libcurl does not copy this list, so it must live as long as the easy handle uses it.
  curl_slist* headers = nullptr;
  // libcurl writes its detailed error text here, so the state must not move or die during the
  // transfer.
  std::array<char, CURL_ERROR_SIZE> reason{};
  std::string body;
  std::string error;
  int status = 0;
  bool done = false;
};

namespace {

constexpr long kMaxRedirects = 8;
constexpr double kMillisecondsPerSecond = 1000;
constexpr double kLongestTimeout = 24 * 60 * 60;  // seconds; longer is as good as none, and more overflows
constexpr long kFileAnswer = 200;
constexpr const char* kProtocols = "http,https,file";
constexpr const char* kRedirectProtocols = "http,https";  // a server never sends us to a local file
constexpr const char* kUserAgent = "BrassStorm/1.0";

using State = HttpRequest::State;

/// The requests in flight, kept alive here until they end.
struct Transfers {
  CURLM* multi = nullptr;
  std::vector<std::shared_ptr<State>> active;

  ~Transfers() {
    while (!active.empty()) End(*active.back(), "cancelled");
    if (multi) curl_multi_cleanup(multi);
    if (multi) curl_global_cleanup();
  }

  CURLM* Multi() {
    if (!multi) {
      curl_global_init(CURL_GLOBAL_DEFAULT);
      // Made at the first request, so a program that sends none never starts libcurl.
      multi = curl_multi_init();
    }
    return multi;
  }

  /// Lets go of the transfer; an error leaves neither status nor body.
  void End(State& state, std::string error) {
    if (state.easy) {
      // The easy handle must leave the multi handle before it is cleaned up, and the header list
      // goes after both.
      curl_multi_remove_handle(multi, state.easy);
      curl_easy_cleanup(state.easy);
    }
    curl_slist_free_all(state.headers);
    state.easy = nullptr;
    state.headers = nullptr;
    state.done = true;
    state.error = std::move(error);
    if (!state.error.empty()) {
      state.status = 0;
      state.body.clear();
    }
    // This may drop the last owner of the state, so it comes last: `state` must not be touched
    // afterwards unless the caller holds a share.
    std::erase_if(active, [&](const std::shared_ptr<State>& entry) { return entry.get() == &state; });
  }
};

Transfers g_transfers;

// libcurl calls this for each piece of the body as it arrives. Returning any other count than it
// was given would abort the transfer.
size_t Collect(char* data, size_t size, size_t count, void* state) {
  static_cast<State*>(state)->body.append(data, size * count);
  return size * count;
}

/// Sets up everything but the method.
std::shared_ptr<State> Prepare(std::string_view url, const HttpOptions& options) {
  auto state = std::make_shared<State>();
  CURLM* multi = g_transfers.Multi();
  state->easy = curl_easy_init();
  if (!state->easy || !multi) {
    // The failure travels in the request itself: Start passes a state that is already done
    // straight through, and the caller reads the error as for any other.
    state->done = true;
    state->error = "the network library could not start";
    return state;
  }
  CURL* easy = state->easy;
  // libcurl copies string options, so the temporary, needed for its closing null, may die after
  // this line.
  curl_easy_setopt(easy, CURLOPT_URL, std::string(url).c_str());
  // Lets Poll find the state from a finished easy handle. The raw pointer stays good because the
  // active list holds a share until End.
  curl_easy_setopt(easy, CURLOPT_PRIVATE, state.get());
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Collect);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, state.get());
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, state->reason.data());
  // Keeps libcurl from using signals for timeouts, which would disturb other threads.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  // Infinite, NaN and negative values become 0, which libcurl takes as no limit; 2.5 becomes 2500
  // ms.
  const double timeout = std::isfinite(options.timeout) ? std::clamp(options.timeout, 0.0, kLongestTimeout) : 0;
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout * kMillisecondsPerSecond));
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kRedirectProtocols);
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  // 2 demands that the certificate names the host, on top of the check of its chain above.
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");  // whatever this build can decode
  curl_easy_setopt(easy, CURLOPT_USERAGENT, kUserAgent);
  for (const std::string& line : options.headers) state->headers = curl_slist_append(state->headers, line.c_str());
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, state->headers);
  return state;
}

HttpRequest Start(std::shared_ptr<State> state) {
  if (!state->done) {
    g_transfers.active.push_back(state);
    if (curl_multi_add_handle(g_transfers.multi, state->easy) != CURLM_OK)
      g_transfers.End(*state, "the request could not start");
  }
  return HttpRequest(std::move(state));
}

}  // namespace

// A request that was never sent counts as done, so waiting on one ends at once; Succeeded is still
// false for it.
bool HttpRequest::IsDone() const { return !m_state || m_state->done; }

bool HttpRequest::Succeeded() const {
  constexpr int kFirstSuccess = 200;
  constexpr int kLastSuccess = 299;
  return m_state && m_state->done && m_state->error.empty() && m_state->status >= kFirstSuccess &&
         m_state->status <= kLastSuccess;
}

int HttpRequest::Status() const { return m_state ? m_state->status : 0; }

const std::string& HttpRequest::Body() const {
  static const std::string kNone;
  return m_state ? m_state->body : kNone;
}

const std::string& HttpRequest::Error() const {
  static const std::string kNever = "never sent";
  return m_state ? m_state->error : kNever;
}

void HttpRequest::Cancel() {
  // A finished request keeps its result; one in flight loses any partial body and ends with status
  // 0.
  if (m_state && !m_state->done) g_transfers.End(*m_state, "cancelled");
}

HttpRequest Http::Get(std::string_view url, HttpOptions options) { return Start(Prepare(url, options)); }

HttpRequest Http::Post(std::string_view url, std::string body, std::vector<std::string> headers, HttpOptions options) {
  options.headers.insert(options.headers.end(), headers.begin(), headers.end());
  std::shared_ptr<State> state = Prepare(url, options);
  if (state->easy) {
    // The size must be set before the copy: libcurl then copies exactly that many bytes, zero
    // bytes included, instead of stopping at the first null. The copy lets `body` die when this
    // returns.
    curl_easy_setopt(state->easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(state->easy, CURLOPT_COPYPOSTFIELDS, body.data());
  }
  return Start(std::move(state));
}

void Http::Poll() {
  // Also covers the time before the first request, when there is no multi handle yet.
  if (g_transfers.active.empty()) return;
  int running = 0;
  curl_multi_perform(g_transfers.multi, &running);
  int left = 0;
  // One perform can finish several transfers, so the queue is read until it is empty.
  while (CURLMsg* message = curl_multi_info_read(g_transfers.multi, &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    State* state = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &state);
    // All that is needed from the message is read before End, since removing the handle
    // invalidates it.
    const CURLcode result = message->data.result;
    std::string error;
    // This means that an answer came, not that it was a good one: a 404 arrives here, with an
    // empty error and status 404.
    if (result == CURLE_OK) {
      long status = 0;
      curl_easy_getinfo(state->easy, CURLINFO_RESPONSE_CODE, &status);
      // Only HTTP has status codes; a file that was read is as good as a 200.
      state->status = static_cast<int>(status != 0 ? status : kFileAnswer);
    } else {
      // The buffer's text is more exact but may be empty; the general text for the code then
      // stands in.
      error = state->reason[0] ? state->reason.data() : curl_easy_strerror(result);
    }
    g_transfers.End(*state, std::move(error));
  }
}

std::string Http::Encode(std::string_view value) {
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  constexpr std::string_view kUnreserved = "-._~";
  constexpr int kNibble = 4;
  constexpr unsigned kLowNibble = 0xF;
  std::string encoded;
  for (const char c : value) {
    // A plain char may be negative, and shifting it would give a wrong index into the digits.
    const auto byte = static_cast<unsigned char>(c);
    const bool unreserved = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                            kUnreserved.find(c) != std::string_view::npos;
    if (unreserved) {
      encoded += c;
    } else {
      encoded += '%';
      // High half first: a space, 0x20, becomes "%20", and the two UTF-8 bytes C3 A9 become
      // "%C3%A9".
      encoded += kDigits[byte >> kNibble];
      encoded += kDigits[byte & kLowNibble];
    }
  }
  return encoded;
}
