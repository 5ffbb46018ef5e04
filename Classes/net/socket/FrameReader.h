#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace net {

/// Cuts a byte stream into frame bodies: a 4-byte little-endian length, then that many bytes. It names the place
/// and the most bytes that the next read may take, never more than the rest of the current part, so that frames
/// which arrive together are taken one at a time and a frame in pieces is joined.
class FrameReader {
 public:
  /// The longest body a peer may announce. A length of 0, or above this, is a broken stream.
  static constexpr uint32_t kMaxBody = 65536;

  enum class Step { More, Frame, BadLength };

  FrameReader();

  /// Forgets a part-read frame, for a new connection.
  void reset();
  /// Where the next bytes go.
  std::span<char> space();
  /// `count` bytes (1 or more) have landed in `space()`.
  Step received(std::size_t count);
  /// The body completed by the last `Step::Frame`.
  std::string takeBody();

 private:
  enum class State { Header, Body };

  State state_ = State::Header;
  std::size_t headerCount_ = 0;
  unsigned char header_[4] = {};
  uint32_t length_ = 0;
  std::string body_;
  std::string receiveBuffer_;
};

}  // namespace net
