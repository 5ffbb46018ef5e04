#include "tests/Classes/net/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace test {

LoopbackServer::LoopbackServer() {
  listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof(address);
  ::bind(listener_, reinterpret_cast<sockaddr*>(&address), size);
  ::listen(listener_, 64);
  ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
  port_ = ntohs(address.sin_port);
  thread_ = std::thread([this] { serve(); });
}

LoopbackServer::~LoopbackServer() {
  {
    std::lock_guard guard(lock_);
    stopping_ = true;
  }
  thread_.join();
  ::close(listener_);
}

std::string LoopbackServer::url(std::string_view path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

void LoopbackServer::answer(std::string path, int status, std::string body) {
  std::lock_guard guard(lock_);
  answers_[std::move(path)] = {status, std::move(body)};
}

std::vector<LoopbackServer::Request> LoopbackServer::requests() const {
  std::lock_guard guard(lock_);
  return requests_;
}

void LoopbackServer::serve() {
  while (true) {
    {
      std::lock_guard guard(lock_);
      if (stopping_) return;
    }
    pollfd ready{listener_, POLLIN, 0};
    if (::poll(&ready, 1, 20) <= 0) continue;
    int connection = ::accept(listener_, nullptr, nullptr);
    if (connection < 0) continue;
    handle(connection);
    ::close(connection);
  }
}

void LoopbackServer::handle(int connection) {
  std::string data;
  char buffer[8192];
  size_t headEnd;
  while ((headEnd = data.find("\r\n\r\n")) == std::string::npos) {
    ssize_t n = ::recv(connection, buffer, sizeof(buffer), 0);
    if (n <= 0) return;
    data.append(buffer, static_cast<size_t>(n));
  }
  std::string head = data.substr(0, headEnd);
  Request request;
  request.method = head.substr(0, head.find(' '));
  size_t start = request.method.size() + 1;
  request.target = head.substr(start, head.find(' ', start) - start);
  size_t length = 0;
  if (auto at = head.find("Content-Length: "); at != std::string::npos) length = std::stoul(head.substr(at + 16));
  request.body = data.substr(headEnd + 4);
  while (request.body.size() < length) {
    ssize_t n = ::recv(connection, buffer, sizeof(buffer), 0);
    if (n <= 0) return;
    request.body.append(buffer, static_cast<size_t>(n));
  }
  int status = 200;
  std::string body = R"({"ret":0,"desc":"","data":{}})";
  {
    std::lock_guard guard(lock_);
    requests_.push_back(request);
    std::string path = request.target.substr(0, request.target.find('?'));
    // An API call may be answered by its action alone: "/api.php?action=RankList".
    std::string action;
    if (auto at = request.target.find("?action="); at != std::string::npos) {
      action = request.target.substr(0, request.target.find('&', at));
    }
    if (auto byAction = answers_.find(action); !action.empty() && byAction != answers_.end()) {
      status = byAction->second.first;
      body = byAction->second.second;
    } else if (auto found = answers_.find(path); found != answers_.end()) {
      status = found->second.first;
      body = found->second.second;
    } else if (path.starts_with("/status/")) {
      status = std::stoi(path.substr(8));
    }
  }
  std::string reply = "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Length: " + std::to_string(body.size()) +
                      "\r\nConnection: close\r\n\r\n" + body;
  ::send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
}

}  // namespace test
