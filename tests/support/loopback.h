#pragma once

#include <fmt/core.h>
#include <httplib.h>

#include <chrono>
#include <string>
#include <string_view>
#include <thread>

/// An HTTP server on a loopback port of the system's choosing, answering from a thread of its own. Set its routes
/// through `Routes()`, then `Start` it.
class LoopbackServer {
 public:
  LoopbackServer() {
    // The client keeps connections for later; closing them here lets the server stop at once.
    m_server.set_keep_alive_max_count(1);
    port = m_server.bind_to_any_port("127.0.0.1");
  }
  ~LoopbackServer() {
    m_server.stop();
    if (m_thread.joinable()) m_thread.join();
  }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  httplib::Server& Routes() { return m_server; }

  /// Returns once it listens: a stop that came before would be missed, and the thread would never end.
  void Start() {
    m_thread = std::thread([this] { m_server.listen_after_bind(); });
    while (!m_server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

  std::string Url(std::string_view path = {}) const { return fmt::format("http://127.0.0.1:{}{}", port, path); }

  int port = 0;

 private:
  httplib::Server m_server;
  std::thread m_thread;
};
