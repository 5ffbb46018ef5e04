/*
 * Picks the reply for a request by its action first, then by its path, and falls back to a
 * default.
 */
#include "tests/Classes/net/LoopbackServer.h"

namespace test {

namespace {
constexpr const char* kPlainReply = R"({"ret":0,"desc":"","data":{}})";
}  // namespace

// Takes the lock because replies are looked up on the HTTP server's thread.
void LoopbackServer::answer(std::string path, int status, std::string body) {
  std::lock_guard guard(lock_);
  answers_[std::move(path)] = {status, std::move(body)};
}

engine::testing::LoopbackHttp::Reply LoopbackServer::reply(const Request& request) const {
  std::lock_guard guard(lock_);
  std::string path = request.target.substr(0, request.target.find('?'));
  // An API call may be answered by its action alone: "/api.php?action=RankList".
  std::string action;
  // Works only when action is the first parameter: "/api.php?action=RankList&ts=1" is cut to
  // "/api.php?action=RankList".
  if (auto at = request.target.find("?action="); at != std::string::npos) {
    action = request.target.substr(0, request.target.find('&', at));
  }
  if (auto byAction = answers_.find(action); !action.empty() && byAction != answers_.end()) return byAction->second;
  if (auto found = answers_.find(path); found != answers_.end()) return found->second;
  // "/status/404" gives 404, still with the plain body.
  return {path.starts_with("/status/") ? std::stoi(path.substr(8)) : 200, kPlainReply};
}

}  // namespace test
