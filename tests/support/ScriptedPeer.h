#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace support {

/// A server on a loopback port that a test scripts byte by byte: it takes connections in the order they come and
/// sends, reads and closes exactly what the test says, so that a client meets each case of framing and failure
/// over a real socket.
class ScriptedPeer {
 public:
  /// One connection that the peer took.
  class Link {
   public:
    explicit Link(int fd) : fd_(fd) {}
    ~Link();
    Link(Link&& other) noexcept;
    Link& operator=(Link&& other) noexcept;

    /// Sends the bytes as one write, without delay. A link that the other side has closed takes them in silence.
    void send(std::string_view bytes);
    /// Exactly `count` bytes, or those that came before the other side closed or `seconds` ran out.
    std::string receive(std::size_t count, double seconds = 5);
    /// Whether the other side closes within `seconds`; bytes that still arrive are dropped.
    bool closedByOtherSide(double seconds = 5);
    void close();

   private:
    int fd_ = -1;
  };

  /// A refusing peer holds its port without listening, so that every connect to it fails at once. A silent one
  /// listens with a queue that it keeps full itself, so that further connects get no answer at all.
  enum class Start { Listening, Refusing, Silent };

  /// Binds 127.0.0.1 at a port that the system picks.
  explicit ScriptedPeer(Start start = Start::Listening);
  ~ScriptedPeer();
  ScriptedPeer(const ScriptedPeer&) = delete;
  ScriptedPeer& operator=(const ScriptedPeer&) = delete;

  int port() const { return port_; }
  /// The next connection, or none within `seconds`.
  std::optional<Link> accept(double seconds = 5);

 private:
  int fd_ = -1;
  int port_ = 0;
  std::vector<int> fillers_;
};

}  // namespace support
