#pragma once

#include <json/value.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace practice::test {

/// A client socket of the tests' own, on 127.0.0.1, that never blocks on reading: the test polls the server in the
/// same thread while it waits.
class Loopback {
 public:
  explicit Loopback(uint16_t port);
  ~Loopback();
  Loopback(const Loopback&) = delete;
  Loopback& operator=(const Loopback&) = delete;

  void send(std::string_view bytes);
  /// Reads what has arrived; sets `closed` when the server has closed.
  void collect();
  std::string& received() { return received_; }
  bool closed() const { return closed_; }

 private:
  int fd_ = -1;
  std::string received_;
  bool closed_ = false;
};

/// Runs `step` (the server's poll) and the client's reads until `done` holds; false when it never does.
bool pumpUntil(const std::function<void()>& step, Loopback& client, const std::function<bool()>& done);

/// Percent-encodes every byte but the unreserved ones, as the client encodes its parameters.
std::string urlEncode(std::string_view text);

/// One HTTP exchange over a fresh connection: status and body.
struct HttpResult {
  int status = 0;
  std::string body;
};
HttpResult httpExchange(uint16_t port, const std::function<void()>& step, const std::string& method,
                        const std::string& target, const std::string& body = "");

/// Frames written and read the way the client does, with no help from the server's code.
std::string clientFrame(const Json::Value& message, uint8_t scramble);
/// Cuts the next whole frame out of `bytes`, unscrambled and parsed.
std::optional<Json::Value> takeFrame(std::string& bytes, uint8_t scramble);
Json::Value parseJson(const std::string& text);

}  // namespace practice::test
