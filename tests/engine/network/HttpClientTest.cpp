/*
 * Drives HttpClient against a LoopbackHttp server in the same process. Replies reach their
 * callbacks only when MainQueue::drain runs, so a test must drain the queue itself or wait through
 * fetch or waitFor, which do it while they poll. The callbacks therefore run on the test's thread
 * and may write to captured locals without a lock, whereas answer runs on the server's thread.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/base/Callback.h"
#include "engine/base/Log.h"
#include "engine/base/MainQueue.h"
#include "engine/network/HttpClient.h"
#include "tests/engine/network/LoopbackHttp.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

using testing::LoopbackHttp;

/// "/status/N" gives status N with the body "status N"; "/slow" answers after five seconds, or when the server
/// stops; anything else gives the request's body back.
LoopbackHttp::Reply answer(LoopbackHttp& server, const LoopbackHttp::Request& request) {
  if (request.target.starts_with("/status/")) {
    // The eight characters of "/status/" are dropped, so "/status/404" leaves "404".
    int status = std::stoi(request.target.substr(8));
    return {status, "status " + std::to_string(status)};
  }
  if (request.target == "/slow") {
    // The wait ends early when the server stops; otherwise its destructor, which joins this
    // thread, would sit out the five seconds.
    server.wait(5s);
    return {200, "late"};
  }
  return {200, request.body};
}

class HttpClientTest : public ::testing::Test {
 protected:
  /// Sends and drains the main queue, as the frame loop would, until the reply has come.
  HttpResponse fetch(HttpRequest request) {
    std::optional<HttpResponse> reply;
    client.send(std::move(request), [&](const HttpResponse& response) {
      EXPECT_EQ(std::this_thread::get_id(), mainThread);
      reply = response;
    });
    waitFor([&] { return reply.has_value(); });
    // A failed ASSERT in waitFor returns from waitFor alone, so a time-out still gets here; the
    // empty response then lets the caller's checks fail without an exception.
    return reply.value_or(HttpResponse{});
  }

  // Polls `done` every 2 ms for up to ten seconds, draining the queue between looks. It returns
  // void because ASSERT_TRUE may only be used in a function that does.
  template <class Done>
  void waitFor(Done done) {
    auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!done() && std::chrono::steady_clock::now() < deadline) {
      MainQueue::drain();
      std::this_thread::sleep_for(2ms);
    }
    ASSERT_TRUE(done());
  }

  std::thread::id mainThread = std::this_thread::get_id();
  // The handler names `server` inside its own initialiser, which works because it is used only
  // once a request comes in, after construction.
  LoopbackHttp server{[this](const LoopbackHttp::Request& request) { return answer(server, request); }};
  // Declared after the server and so destroyed before it: the server outlasts the client's
  // transfers.
  HttpClient client;
};

TEST_F(HttpClientTest, StatusDecidesSuccessAndTheBodyAlwaysComes) {
  struct Case {
    int status;
    bool succeeded;
  };
  // Only 200 counts as success here; 201 and 302 do not, though their bodies still arrive.
  for (auto c : {Case{200, true}, Case{404, false}, Case{500, false}, Case{201, false}, Case{302, false}}) {
    HttpRequest request;
    request.url = server.url("/status/" + std::to_string(c.status));
    request.tag = "1010";
    request.headers = {"Content-Type: application/json; charset=utf-8"};
    HttpResponse reply = fetch(request);
    EXPECT_EQ(reply.succeeded, c.succeeded) << c.status;
    EXPECT_EQ(reply.status, c.status);
    EXPECT_EQ(reply.text(), "status " + std::to_string(c.status));
    EXPECT_EQ(reply.request.tag, "1010");
    // The error text is empty exactly when the request succeeded, so a 404 carries one too.
    EXPECT_EQ(reply.error.empty(), c.succeeded);
  }
  auto seen = server.requests();
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen[0].method, "GET");
  // The leading line break pins the match to the start of a header line. None is asked for at the
  // end, since the stored head stops before its closing blank line.
  EXPECT_NE(seen[0].head.find("\r\nContent-Type: application/json; charset=utf-8"), std::string::npos);
}

TEST_F(HttpClientTest, PostSendsItsBinaryBody) {
  HttpRequest request;
  request.method = HttpRequest::Method::Post;
  request.url = server.url("/echo");
  request.headers = {"Content-Type: application/octet-stream"};
  // The cast keeps the low eight bits, so i = 37 gives 259 - 256 = 3. As 7 shares no factor with
  // 256, the body runs through every byte value, zero included.
  for (int i = 0; i < 3000; ++i) request.body.push_back(static_cast<std::uint8_t>(i * 7));
  request.body[10] = 0;
  HttpResponse reply = fetch(request);
  EXPECT_TRUE(reply.succeeded) << reply.error;
  EXPECT_EQ(reply.body, request.body);
  ASSERT_EQ(server.requests().size(), 1u);
  EXPECT_EQ(server.requests()[0].method, "POST");
  // The loopback server sends no interim reply, so a client that asked for one would hold its body
  // back waiting for it.
  EXPECT_EQ(server.requests()[0].head.find("100-continue"), std::string::npos);
}

TEST_F(HttpClientTest, RepliesFindTheirOwnRequests) {
  // Keyed by tag, because the replies may come in another order than the requests were sent.
  std::map<std::string, std::string> replies;
  for (int i = 0; i < 20; ++i) {
    HttpRequest request;
    request.method = HttpRequest::Method::Post;
    request.url = server.url("/echo");
    std::string text = "body " + std::to_string(i);
    request.body.assign(text.begin(), text.end());
    request.tag = std::to_string(2000 + i);
    client.send(request, [&](const HttpResponse& reply) { replies[reply.request.tag] = std::string(reply.text()); });
  }
  waitFor([&] { return replies.size() == 20; });
  for (int i = 0; i < 20; ++i) EXPECT_EQ(replies[std::to_string(2000 + i)], "body " + std::to_string(i));
}

TEST_F(HttpClientTest, OnlyHttpAndHttpsUrlsAreFetched) {
  for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://127.0.0.1/", "", "127.0.0.1:80/api.php",
                          "javascript:alert(1)", " http://127.0.0.1/"}) {
    bool called = false;
    HttpResponse reply;
    HttpRequest request;
    request.url = url;
    client.send(request, [&](const HttpResponse& response) {
      called = true;
      reply = response;
    });
    EXPECT_FALSE(called) << "replies come through the main queue, even this one";
    // A single drain with no waiting has to deliver the reply, so the refusal must already be
    // queued when send returns.
    MainQueue::drain();
    ASSERT_TRUE(called) << url;
    EXPECT_FALSE(reply.succeeded) << url;
    // Zero stands for no HTTP status at all, as nothing was fetched.
    EXPECT_EQ(reply.status, 0);
    EXPECT_FALSE(reply.error.empty());
  }
  EXPECT_TRUE(server.requests().empty());
}

TEST_F(HttpClientTest, TransportFailuresAreReported) {
  // A port that nothing listens on.
  int probe = ::socket(AF_INET, SOCK_STREAM, 0);
  // The port is left at zero, so bind picks a free one and getsockname tells which. Once the
  // socket is closed, connecting there is refused.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof(address);
  ASSERT_EQ(::bind(probe, reinterpret_cast<sockaddr*>(&address), size), 0);
  ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size);
  ::close(probe);
  HttpRequest refused;
  refused.url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/api.php";
  HttpResponse reply = fetch(refused);
  EXPECT_FALSE(reply.succeeded);
  EXPECT_EQ(reply.status, 0);
  EXPECT_FALSE(reply.error.empty());

  // The transfer time-out is read when a transfer starts.
  client.setTransferTimeout(1);
  HttpRequest slow;
  slow.url = server.url("/slow");
  auto started = std::chrono::steady_clock::now();
  reply = fetch(slow);
  EXPECT_FALSE(reply.succeeded);
  EXPECT_FALSE(reply.error.empty());
  // The server holds "/slow" for five seconds, so ending within four shows that the client's
  // time-out ended the transfer and not the late answer.
  EXPECT_LT(std::chrono::steady_clock::now() - started, 4s);
}

// A reference-counted receiver, so that a test can let it go while a reply to it is still on its
// way.
struct Screen : Ref {
  int replies = 0;
  void onReply(const HttpResponse&) { ++replies; }
};

TEST_F(HttpClientTest, ReplyToAClosedScreenGoesNowhere) {
  auto* closed = new Screen;
  auto* open = new Screen;
  HttpRequest request;
  request.url = server.url("/status/200");
  client.send(request, Callback<void(const HttpResponse&)>(closed, &Screen::onReply));
  client.send(request, Callback<void(const HttpResponse&)>(open, &Screen::onReply));
  // Nothing has been drained since the sends, so neither reply has been delivered when this screen
  // goes. It must not be touched after this.
  closed->release();
  // The open screen's reply may come first, so the server must also have noted both requests.
  waitFor([&] { return open->replies == 1 && server.requests().size() == 2; });
  // Another 100 ms of draining gives the closed screen's reply time to come through the queue,
  // where a call on the released object could show.
  for (int i = 0; i < 20; ++i) {
    std::this_thread::sleep_for(5ms);
    MainQueue::drain();
  }
  EXPECT_EQ(open->replies, 1);
  open->release();
}

TEST_F(HttpClientTest, EndingTheClientDropsWhatIsInFlight) {
  bool called = false;
  {
    HttpClient shortLived;
    HttpRequest slow;
    slow.url = server.url("/slow");
    shortLived.send(slow, [&](const HttpResponse&) { called = true; });
    // The request must have reached the server before the scope ends, or the client might be
    // destroyed with nothing yet in flight.
    waitFor([&] { return !server.requests().empty(); });
  }
  // Would run the callback if a reply had been queued for it.
  MainQueue::drain();
  EXPECT_FALSE(called);
}

TEST_F(HttpClientTest, WithoutTheHttpLibraryEveryRequestFailsAndTheLogSaysSoOnce) {
  std::vector<std::string> lines;
  setLogSink([&](std::string_view line) { lines.emplace_back(line); });
  int failed = 0;
  {
    HttpClient without("libcardhall-no-such-http.so.4");
    for (int i = 0; i < 2; ++i) {
      HttpRequest request;
      request.url = server.url("/status/200");
      without.send(request, [&](const HttpResponse& response) {
        EXPECT_FALSE(response.succeeded);
        EXPECT_EQ(response.status, 0);
        EXPECT_FALSE(response.error.empty());
        ++failed;
      });
      // A request that fails at once does not count as in flight, even though its callback has not
      // run yet.
      EXPECT_EQ(without.inFlight(), 0u);
    }
    MainQueue::drain();
  }
  // The sink refers to the local `lines`, so it is taken away before that goes out of scope.
  setLogSink({});
  EXPECT_EQ(failed, 2);
  EXPECT_EQ(lines.size(), 1u);
  EXPECT_TRUE(server.requests().empty());
  EXPECT_EQ(fetch({.url = server.url("/status/200")}).status, 200) << "a client that has the library still works";
}

}  // namespace
}  // namespace engine
