/*
 * Sends real requests to a loopback server run by the test itself and checks the status, body and
 * error each one ends with. A request is returned before its answer has come, so the tests settle
 * until it is done and only then read the results. An answer of any status leaves the error empty,
 * while a request that gets no answer has status 0 and an error text. File URLs, a routine that
 * awaits a request and the encoding of queries are covered as well.
 */
#include "engine/platform/http.h"

#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <limits>
#include <mutex>
#include <thread>

#include "support/harness.h"
#include "support/loopback.h"

namespace {

using testing::HasSubstr;
using Wall = std::chrono::steady_clock;

/// A loopback server with the routes these tests ask for. "/stall" answers only when the server goes.
class TestServer {
 public:
  // The routes are in place before the server starts, so no request can arrive ahead of its
  // handler.
  TestServer() {
    httplib::Server& routes = m_server.Routes();
    routes.Get("/greeting", [](const httplib::Request& request, httplib::Response& response) {
      response.set_content("hello " + request.get_param_value("name"), "text/plain");
    });
    routes.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
      response.status = 201;
      response.set_content(
          request.get_header_value("Content-Type") + "|" + request.get_header_value("X-Player") + "|" + request.body,
          "text/plain");
    });
    routes.Get("/stall", [this](const httplib::Request&, httplib::Response& response) {
      std::unique_lock lock(m_mutex);
      // Waiting gives up the mutex, so the destructor can take it to set the flag. The condition
      // covers a release that came before the wait as well as stray wake-ups, and ten seconds is
      // the most a handler can stay here.
      m_released.wait_for(lock, std::chrono::seconds(10), [this] { return m_release; });
      response.set_content("late", "text/plain");
    });
    m_server.Start();
  }

  // Releases a stalled handler before the members are destroyed; it would otherwise sit out the
  // rest of its ten seconds. The inner scope drops the lock before the notify, so the woken
  // handler can take it straight away.
  ~TestServer() {
    {
      const std::lock_guard lock(m_mutex);
      m_release = true;
    }
    m_released.notify_all();
  }

  std::string Url(std::string_view path) const { return m_server.Url(path); }

 private:
  std::mutex m_mutex;
  std::condition_variable m_released;
  bool m_release = false;
  LoopbackServer m_server;  // last, so it stops before the stall's lock goes
};

class HttpClient : public testing::Test {
 protected:
  TestServer server;
};

TEST_F(HttpClient, GetsAnAnswerWithAnEncodedQuery) {
  // Sent as it is, the & would end the parameter and the server would greet only "Ada".
  const HttpRequest request = Http::Get(server.Url("/greeting?name=" + Http::Encode("Ada & Bo=1/é")));
  EXPECT_FALSE(request.IsDone());
  ASSERT_TRUE(Settle([&] { return request.IsDone(); }));
  EXPECT_TRUE(request.Succeeded());
  EXPECT_EQ(request.Status(), 200);
  EXPECT_EQ(request.Body(), "hello Ada & Bo=1/é");
  EXPECT_EQ(request.Error(), "");
}

TEST_F(HttpClient, ANotFoundIsAnAnswerThatFails) {
  const HttpRequest request = Http::Get(server.Url("/missing"));
  ASSERT_TRUE(Settle([&] { return request.IsDone(); }));
  // Success depends on the status as well as on getting an answer.
  EXPECT_FALSE(request.Succeeded());
  EXPECT_EQ(request.Status(), 404);
  EXPECT_EQ(request.Error(), "");
}

TEST_F(HttpClient, PostsABodyWithHeaders) {
  // The length is given because the body holds a zero byte, where a plain literal would be cut
  // off: 12 bytes of JSON, the zero and 3 letters make 16.
  const HttpRequest request = Http::Post(server.Url("/echo"), std::string("{\"score\": 3}\0end", 16),
                                         {"Content-Type: application/json", "X-Player: Ada"});
  ASSERT_TRUE(Settle([&] { return request.IsDone(); }));
  EXPECT_TRUE(request.Succeeded());
  EXPECT_EQ(request.Status(), 201);
  // The two headers with their bars take 21 bytes, and the 16 of the body make 37.
  EXPECT_EQ(request.Body(), std::string("application/json|Ada|{\"score\": 3}\0end", 37));
}

TEST_F(HttpClient, GivesUpOnAServerThatStalls) {
  constexpr double kTimeout = 0.3;
  const auto start = Wall::now();
  const HttpRequest request = Http::Get(server.Url("/stall"), {.timeout = kTimeout});
  ASSERT_TRUE(Settle([&] { return request.IsDone(); }));
  const std::chrono::duration<double> waited = Wall::now() - start;
  // The lower bound shows that the request did not fail early. The upper one leaves two seconds
  // for a slow machine and is still far below the server's ten.
  EXPECT_GE(waited.count(), kTimeout);
  EXPECT_LT(waited.count(), kTimeout + 2);
  EXPECT_FALSE(request.Succeeded());
  EXPECT_EQ(request.Status(), 0);
  EXPECT_THAT(request.Error(), HasSubstr("timed out"));
}

TEST_F(HttpClient, AnAbsurdTimeOutStillFetches) {
  // Too large, negative and infinite: none of these may fail the request or cut it short.
  for (const double timeout : {1e300, -5.0, std::numeric_limits<double>::infinity()}) {
    const HttpRequest request = Http::Get(server.Url("/greeting?name=Bo"), {.timeout = timeout});
    ASSERT_TRUE(Settle([&] { return request.IsDone(); })) << timeout;
    EXPECT_EQ(request.Body(), "hello Bo") << timeout;
  }
}

TEST_F(HttpClient, ARefusedConnectionIsAnError) {
  // A port that is bound but not listening refuses every connection, and no other program can take it meanwhile.
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  // Port 0 lets the system pick a free port, which getsockname then reads back.
  sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  ASSERT_EQ(bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  socklen_t size = sizeof address;
  getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);

  const HttpRequest request = Http::Get(fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port)));
  ASSERT_TRUE(Settle([&] { return request.IsDone(); }));
  // Closed only once the request is done, since the bound socket is what keeps the port taken.
  close(socket);
  EXPECT_FALSE(request.Succeeded());
  EXPECT_EQ(request.Status(), 0);
  // Leaves out the first letter so that "Connect" and "connect" both match.
  EXPECT_THAT(request.Error(), HasSubstr("onnect"));
}

TEST_F(HttpClient, ReadsFileUrls) {
  const std::string path = testing::TempDir() + "http-file-test.json";
  // The 18 bytes of JSON are followed by a zero and a byte that is not valid UTF-8, so the file
  // has to be read as raw bytes.
  const std::string bytes("{\"offline\": false}\0\xff", 20);
  // The temporary stream is closed at the end of this statement, so the file is complete before it
  // is requested.
  std::ofstream(path, std::ios::binary) << bytes;
  const HttpRequest found = Http::Get("file://" + path);
  const HttpRequest missing = Http::Get("file://" + path + ".missing");
  ASSERT_TRUE(Settle([&] { return found.IsDone() && missing.IsDone(); }));
  // Removed only after both requests are done, as the first may still be reading it.
  std::filesystem::remove(path);

  EXPECT_TRUE(found.Succeeded());
  EXPECT_EQ(found.Status(), 200);
  EXPECT_EQ(found.Body(), bytes);
  EXPECT_FALSE(missing.Succeeded());
  EXPECT_NE(missing.Error(), "");
}

TEST_F(HttpClient, ARoutineAwaitsARequest) {
  struct Result {
    std::string body;
    std::int64_t frame = -1;
  };
  // The url is taken by value, so the routine owns it: the string passed in is a temporary that is
  // gone by the time the routine resumes.
  const auto fetch = [](std::string url, Result* result) -> Routine {
    const HttpRequest request = Http::Get(url);
    co_await request;
    result->body = request.Body();
    result->frame = Clock::Frame();
  };
  Result result;
  Component& host = Object::Create("host").Add<Component>();
  const std::int64_t start = Clock::Frame();
  const RoutineHandle routine = host.Run(fetch(server.Url("/greeting?name=routine"), &result));
  ASSERT_TRUE(Settle([&] { return routine.IsDone(); }));
  EXPECT_EQ(result.body, "hello routine");
  // A later frame shows that the routine was suspended and resumed; if it never got that far, the
  // frame would still be -1.
  EXPECT_GT(result.frame, start);
}

TEST(HttpEncode, KeepsOnlyUnreservedCharacters) {
  EXPECT_EQ(Http::Encode("Az09-._~"), "Az09-._~");
  // A space becomes %20, not +, and a real + becomes %2B. The é is two bytes in UTF-8, each
  // encoded on its own as %C3 and %A9.
  EXPECT_EQ(Http::Encode("a b&c=d/é?+%"), "a%20b%26c%3Dd%2F%C3%A9%3F%2B%25");
  EXPECT_EQ(Http::Encode(""), "");
}

}  // namespace
