/*
 * Runs a small HTTP server on its own thread for tests of the client. The constructor binds a port
 * and starts the thread, which accepts a connection, reads one request, notes it, calls the
 * handler and sends the reply. Tests build addresses with url and look at requests from their own
 * thread, so one mutex guards the request list and the stop flag. The destructor sets that flag,
 * wakes a waiting handler and joins the thread before closing the listener.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace engine::testing {

/// An HTTP/1.1 server on 127.0.0.1 that takes one connection at a time, notes each request and sends what the
/// handler makes of it, closing the connection after the reply.
class LoopbackHttp {
 public:
  struct Request {
    std::string method;
    /// Path and query, as sent.
    std::string target;
    // Request line and headers, without the blank line that ends them.
    std::string head;
    std::string body;
  };
  struct Reply {
    int status = 200;
    std::string body;
  };
  /// Called on the server's thread.
  using Handler = std::function<Reply(const Request&)>;

  explicit LoopbackHttp(Handler handler) : handler_(std::move(handler)) {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    // Port zero asks the system for a free port, which getsockname then reads back, so several
    // servers can run side by side.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof(address);
    // Room for every request of a test at once.
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0 || ::listen(listener_, 64) != 0) {
      throw std::runtime_error("loopback HTTP server: cannot listen");
    }
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
    port_ = ntohs(address.sin_port);
    // Started last, since the thread uses the listener straight away.
    thread_ = std::thread([this] { serve(); });
  }
  ~LoopbackHttp() {
    {
      std::lock_guard guard(lock_);
      // Set under the lock, so that a handler in wait cannot check the flag, miss the notification
      // and sleep on.
      stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
    ::close(listener_);
  }
  // The thread holds `this`, so the object must stay where it is.
  LoopbackHttp(const LoopbackHttp&) = delete;
  LoopbackHttp& operator=(const LoopbackHttp&) = delete;

  std::string url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
  }
  std::vector<Request> requests() const {
    std::lock_guard guard(lock_);
    return requests_;
  }
  /// Waits for `most`, or until the server stops: for a handler that answers late.
  void wait(std::chrono::milliseconds most) {
    std::unique_lock guard(lock_);
    wake_.wait_for(guard, most, [this] { return stopping_; });
  }

 private:
  void serve() {
    while (true) {
      {
        std::lock_guard guard(lock_);
        if (stopping_) return;
      }
      pollfd ready{listener_, POLLIN, 0};
      // Waits at most 20 ms, so that an idle server soon looks at the stop flag again; a bare
      // accept would block until someone connected.
      if (::poll(&ready, 1, 20) <= 0) continue;
      int connection = ::accept(listener_, nullptr, nullptr);
      if (connection < 0) continue;
      if (auto request = read(connection)) answer(connection, *request);
      ::close(connection);
    }
  }

  static std::optional<Request> read(int connection) {
    std::string data;
    char buffer[8192];
    std::size_t headEnd;
    // The head may come in several pieces, so all the data is searched again after each. A peer
    // that closes early gives nullopt, and its request is not noted.
    while ((headEnd = data.find("\r\n\r\n")) == std::string::npos) {
      ssize_t n = ::recv(connection, buffer, sizeof(buffer), 0);
      if (n <= 0) return std::nullopt;
      data.append(buffer, static_cast<std::size_t>(n));
    }
    Request request;
    request.head = data.substr(0, headEnd);
    request.method = request.head.substr(0, request.head.find(' '));
    std::size_t start = request.method.size() + 1;
    // In "GET /status/200 HTTP/1.1" the method has 3 characters, so the target starts at 4 and
    // runs to the space at 15.
    request.target = request.head.substr(start, request.head.find(' ', start) - start);
    std::size_t length = 0;
    if (auto at = request.head.find("Content-Length: "); at != std::string::npos) {
      // Skips the 16 characters of the header's name, colon and space; stoul stops at the line's
      // end. Without the header the length stays 0.
      length = std::stoul(request.head.substr(at + 16));
    }
    // The last recv may have brought part of the body along with the head.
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
      // Noted before the handler runs, so a test can see a request whose answer is still held
      // back.
      requests_.push_back(request);
    }
    // Called without the lock, because wait takes the same one and would deadlock.
    Reply reply = handler_(request);
    std::string text = "HTTP/1.1 " + std::to_string(reply.status) +
                       " X\r\nContent-Length: " + std::to_string(reply.body.size()) + "\r\nConnection: close\r\n\r\n" +
                       reply.body;
    ::send(connection, text.data(), text.size(), MSG_NOSIGNAL);
  }

  Handler handler_;
  int listener_ = -1;
  int port_ = 0;
  mutable std::mutex lock_;
  std::condition_variable wake_;
  bool stopping_ = false;
  std::vector<Request> requests_;
  std::thread thread_;
};

}  // namespace engine::testing
