#pragma once

#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace test {

/// An HTTP/1.1 server on 127.0.0.1 that answers one connection at a time: a path set with `answer` gets its
/// status and body (an API call also by "/api.php?action=NAME"), "/status/N" gets status N, anything else 200
/// with {"ret":0}.
class LoopbackServer {
 public:
  struct Request {
    std::string method;
    std::string target;
    std::string body;
  };

  LoopbackServer();
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  std::string url(std::string_view path) const;
  void answer(std::string path, int status, std::string body);
  std::vector<Request> requests() const;

 private:
  void serve();
  void handle(int connection);

  int listener_ = -1;
  int port_ = 0;
  bool stopping_ = false;
  mutable std::mutex lock_;
  std::map<std::string, std::pair<int, std::string>> answers_;
  std::vector<Request> requests_;
  std::thread thread_;
};

}  // namespace test
