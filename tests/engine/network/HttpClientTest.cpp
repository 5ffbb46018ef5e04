#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/base/Callback.h"
#include "engine/base/MainQueue.h"
#include "engine/network/HttpClient.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

/// A small HTTP/1.1 server on 127.0.0.1, one connection at a time, answering by path:
/// "/status/N" gives status N with the body "status N"; "/echo" gives the request body back; "/slow" answers after
/// five seconds, or when the server stops.
class LoopbackServer {
 public:
  struct Request {
    std::string method;
    std::string path;
    std::string head;
    std::string body;
  };

  LoopbackServer() {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof(address);
    ::bind(listener_, reinterpret_cast<sockaddr*>(&address), size);
    ::listen(listener_, 64);  // room for every request of a test at once
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { serve(); });
  }
  ~LoopbackServer() {
    {
      std::lock_guard guard(lock_);
      stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
    ::close(listener_);
  }

  std::string url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
  }
  std::vector<Request> requests() const {
    std::lock_guard guard(lock_);
    return requests_;
  }

 private:
  void serve() {
    while (true) {
      {
        std::lock_guard guard(lock_);
        if (stopping_) return;
      }
      pollfd ready{listener_, POLLIN, 0};
      if (::poll(&ready, 1, 20) <= 0) continue;
      int connection = ::accept(listener_, nullptr, nullptr);
      if (connection < 0) continue;
      if (auto request = read(connection)) answer(connection, *request);
      ::close(connection);
    }
  }

  static std::optional<Request> read(int connection) {
    std::string data;
    char buffer[4096];
    std::size_t headEnd;
    while ((headEnd = data.find("\r\n\r\n")) == std::string::npos) {
      ssize_t n = ::recv(connection, buffer, sizeof(buffer), 0);
      if (n <= 0) return std::nullopt;
      data.append(buffer, static_cast<std::size_t>(n));
    }
    Request request;
    request.head = data.substr(0, headEnd);
    request.method = request.head.substr(0, request.head.find(' '));
    std::size_t pathStart = request.method.size() + 1;
    request.path = request.head.substr(pathStart, request.head.find(' ', pathStart) - pathStart);
    std::size_t length = 0;
    if (auto at = request.head.find("Content-Length: "); at != std::string::npos) {
      length = std::stoul(request.head.substr(at + 16));
    }
    request.body = data.substr(headEnd + 4);
    while (request.body.size() < length) {
      ssize_t n = ::recv(connection, buffer, sizeof(buffer), 0);
      if (n <= 0) return std::nullopt;
      request.body.append(buffer, static_cast<std::size_t>(n));
    }
    return request;
  }

  void answer(int connection, const Request& request) {
    {
      std::lock_guard guard(lock_);
      requests_.push_back(request);
    }
    int status = 200;
    std::string body = request.body;
    if (request.path.starts_with("/status/")) {
      status = std::stoi(request.path.substr(8));
      body = "status " + std::to_string(status);
    } else if (request.path == "/slow") {
      std::unique_lock guard(lock_);
      wake_.wait_for(guard, 5s, [this] { return stopping_; });
      body = "late";
    }
    std::string reply = "HTTP/1.1 " + std::to_string(status) +
                        " Whatever\r\nContent-Length: " + std::to_string(body.size()) +
                        "\r\nConnection: close\r\n\r\n" + body;
    ::send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
  }

  int listener_ = -1;
  int port_ = 0;
  mutable std::mutex lock_;
  std::condition_variable wake_;
  bool stopping_ = false;
  std::vector<Request> requests_;
  std::thread thread_;
};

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
    return reply.value_or(HttpResponse{});
  }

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
  LoopbackServer server;
  HttpClient client;
};

TEST_F(HttpClientTest, StatusDecidesSuccessAndTheBodyAlwaysComes) {
  struct Case {
    int status;
    bool succeeded;
  };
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
    EXPECT_EQ(reply.error.empty(), c.succeeded);
  }
  auto seen = server.requests();
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen[0].method, "GET");
  EXPECT_NE(seen[0].head.find("\r\nContent-Type: application/json; charset=utf-8"), std::string::npos);
}

TEST_F(HttpClientTest, PostSendsItsBinaryBody) {
  HttpRequest request;
  request.method = HttpRequest::Method::Post;
  request.url = server.url("/echo");
  request.headers = {"Content-Type: application/octet-stream"};
  for (int i = 0; i < 3000; ++i) request.body.push_back(static_cast<std::uint8_t>(i * 7));
  request.body[10] = 0;
  HttpResponse reply = fetch(request);
  EXPECT_TRUE(reply.succeeded) << reply.error;
  EXPECT_EQ(reply.body, request.body);
  ASSERT_EQ(server.requests().size(), 1u);
  EXPECT_EQ(server.requests()[0].method, "POST");
  EXPECT_EQ(server.requests()[0].head.find("100-continue"), std::string::npos);
}

TEST_F(HttpClientTest, RepliesFindTheirOwnRequests) {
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
    MainQueue::drain();
    ASSERT_TRUE(called) << url;
    EXPECT_FALSE(reply.succeeded) << url;
    EXPECT_EQ(reply.status, 0);
    EXPECT_FALSE(reply.error.empty());
  }
  EXPECT_TRUE(server.requests().empty());
}

TEST_F(HttpClientTest, TransportFailuresAreReported) {
  // A port that nothing listens on.
  int probe = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof(address);
  ::bind(probe, reinterpret_cast<sockaddr*>(&address), size);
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
  EXPECT_LT(std::chrono::steady_clock::now() - started, 4s);
}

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
  closed->release();
  waitFor([&] { return open->replies == 1 && server.requests().size() == 2; });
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
    waitFor([&] { return !server.requests().empty(); });
  }
  MainQueue::drain();
  EXPECT_FALSE(called);
}

}  // namespace
}  // namespace engine
