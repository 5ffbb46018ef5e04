#pragma once

#include <boost/asio/posix/stream_descriptor.hpp>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace practice {
class Server;
}

namespace harness {

/// Decides when the stepped clock may move. Time stands still while another thread does work that will end without
/// it (an HTTP transfer, a socket write, bytes waiting to be read) and while the practice server still has I/O to
/// handle; otherwise a reply that is merely slower than the stepping would be taken for a lost one, and time-outs and
/// heartbeats would fire falsely. Waiting is on the work itself: the server's sockets and the engine's Wakeup, which
/// the other threads ring.
class Quiet {
 public:
  /// What is busy, in a few words, or "" when idle. Called on the main thread while other threads work.
  using Probe = std::function<std::string()>;
  static constexpr std::chrono::milliseconds kBound{10'000};

  /// With a server, waits on its I/O too; it must outlive this.
  explicit Quiet(practice::Server* server);
  ~Quiet();
  Quiet(const Quiet&) = delete;
  Quiet& operator=(const Quiet&) = delete;

  void watch(Probe probe);
  /// Returns once the server has run out of ready work and every probe is idle. Throws Failure naming what was
  /// still busy when `bound` (real time) ran out.
  void settle(std::chrono::milliseconds bound = kBound);
  /// What the probes report now.
  std::vector<std::string> busy() const;

 private:
  void arm();
  /// Blocks until the server has something to do or the Wakeup rings, for at most `most`; the handlers it ran.
  std::size_t wait(std::chrono::milliseconds most);

  practice::Server* server_;
  std::vector<Probe> probes_;
  std::unique_ptr<boost::asio::posix::stream_descriptor> wakeup_;
};

}  // namespace harness
