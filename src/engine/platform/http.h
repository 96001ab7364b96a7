#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct HttpOptions {
  double timeout = 30;  // seconds for the whole exchange, connecting included
  /// Extra request lines, each "Name: value".
  std::vector<std::string> headers;
};

/// A request in flight, shared by its copies. A routine can `co_await` one. Dropping every copy does not stop it.
class HttpRequest {
 public:
  struct State;

  HttpRequest() = default;
  explicit HttpRequest(std::shared_ptr<State> state) : m_state(std::move(state)) {}

  bool IsDone() const;
  /// Done with a status from 200 to 299 and no error.
  bool Succeeded() const;
  /// The answer's status code; 0 without an answer. A file URL that could be read answers 200.
  int Status() const;
  const std::string& Body() const;
  /// Why no answer came (refused, timed out, a bad certificate, a missing file); empty when one did, whatever its
  /// status.
  const std::string& Error() const;
  /// Ends it at once as failed.
  void Cancel();

 private:
  std::shared_ptr<State> m_state;
};

/// HTTP, HTTPS and file URLs, on the main thread: requests move on in `Poll`, once a frame, and never block it.
/// Certificates are verified; redirects are followed between HTTP URLs.
class Http {
 public:
  static HttpRequest Get(std::string_view url, HttpOptions options = {});
  static HttpRequest Post(std::string_view url, std::string body, std::vector<std::string> headers,
                          HttpOptions options = {});
  /// Moves every request on without waiting, and completes those that have ended.
  static void Poll();
  /// Percent-encodes a value for a query string: all but letters, digits and `-._~`.
  static std::string Encode(std::string_view value);
};
