#pragma once

#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "tests/engine/network/LoopbackHttp.h"

namespace test {

/// An HTTP/1.1 server on 127.0.0.1 that answers one connection at a time: a path set with `answer` gets its
/// status and body (an API call also by "/api.php?action=NAME"), "/status/N" gets status N, anything else 200
/// with {"ret":0}.
class LoopbackServer {
 public:
  using Request = engine::testing::LoopbackHttp::Request;

  std::string url(std::string_view path) const { return http_.url(path); }
  void answer(std::string path, int status, std::string body);
  std::vector<Request> requests() const { return http_.requests(); }

 private:
  engine::testing::LoopbackHttp::Reply reply(const Request& request) const;

  mutable std::mutex lock_;
  std::map<std::string, engine::testing::LoopbackHttp::Reply> answers_;
  // Last, so that its thread stops before the answers go.
  engine::testing::LoopbackHttp http_{[this](const Request& request) { return reply(request); }};
};

}  // namespace test
