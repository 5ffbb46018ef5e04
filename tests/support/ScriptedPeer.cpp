/*
 * Implements a loopback TCP server whose every step a test decides. The constructor binds a port
 * and, by the start mode, listens, refuses or jams its own queue; accept then hands out each
 * connection as a Link that owns its descriptor. Waiting goes through `readable` against a fixed
 * deadline, so a call's time limit covers the whole call and not each read.
 */
#include "tests/support/ScriptedPeer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <stdexcept>
#include <utility>

namespace support {

namespace {

using Steady = std::chrono::steady_clock;

Steady::time_point after(double seconds) {
  return Steady::now() + std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(seconds));
}

// Waits until the descriptor is readable or the deadline passes.
bool readable(int fd, Steady::time_point until) {
  for (;;) {
    // The remaining time is worked out anew on each pass, so an interrupted poll does not extend
    // the wait. Rounding up keeps poll from ending early: 0.4 ms left becomes 1 ms, not 0.
    auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Steady::now()).count();
    if (left < 0) return false;
    pollfd watch{.fd = fd, .events = POLLIN};
    int ready = poll(&watch, 1, static_cast<int>(left));
    if (ready > 0) return true;
    if (ready == 0) return false;
    if (errno != EINTR) return false;
  }
}

}  // namespace

ScriptedPeer::Link::~Link() { close(); }

// The source is left with -1, so its destructor closes nothing and the descriptor has one owner.
ScriptedPeer::Link::Link(Link&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

ScriptedPeer::Link& ScriptedPeer::Link::operator=(Link&& other) noexcept {
  if (this != &other) {
    close();
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

void ScriptedPeer::Link::send(std::string_view bytes) {
  while (!bytes.empty()) {
    // A send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a write to a
    // closed connection into an error instead of a SIGPIPE that would end the test process.
    ssize_t sent = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent < 0 && errno == EINTR) continue;
    if (sent <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(sent));
  }
}

std::string ScriptedPeer::Link::receive(std::size_t count, double seconds) {
  std::string bytes;
  auto until = after(seconds);
  char buffer[65536];
  while (bytes.size() < count && readable(fd_, until)) {
    // Reads no more than is still wanted: with 4 of 10 bytes in, at most 6. What follows stays in
    // the socket for the next call.
    ssize_t got = read(fd_, buffer, std::min(sizeof buffer, count - bytes.size()));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  return bytes;
}

bool ScriptedPeer::Link::closedByOtherSide(double seconds) {
  auto until = after(seconds);
  char buffer[65536];
  while (readable(fd_, until)) {
    ssize_t got = read(fd_, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    // An end of stream and a read error, such as a reset, both count as closed.
    if (got <= 0) return true;
  }
  return false;
}

void ScriptedPeer::Link::close() {
  if (fd_ >= 0) ::close(std::exchange(fd_, -1));
}

ScriptedPeer::ScriptedPeer(Start start) {
  fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  // Port 0 lets the system choose, and getsockname then writes the chosen port into the address,
  // which port_ and the fillers use.
  if (fd_ < 0 || bind(fd_, reinterpret_cast<sockaddr*>(&address), size) < 0 ||
      getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size) < 0 ||
      (start != Start::Refusing && listen(fd_, start == Start::Silent ? 0 : 16) < 0)) {
    throw std::runtime_error("the scripted peer found no loopback port");
  }
  port_ = ntohs(address.sin_port);
  if (start == Start::Silent) {
    // Connects that are never accepted fill the queue; they must not wait for it themselves.
    for (int i = 0; i < 2; ++i) {
      // With a backlog of 0 Linux still queues one connection, so the first filler takes that
      // place and the second finds the queue full.
      int filler = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
      (void)::connect(filler, reinterpret_cast<sockaddr*>(&address), size);  // non-blocking: it stays pending
      fillers_.push_back(filler);
    }
  }
}

ScriptedPeer::~ScriptedPeer() {
  for (int filler : fillers_) ::close(filler);
  ::close(fd_);
}

std::optional<ScriptedPeer::Link> ScriptedPeer::accept(double seconds) {
  if (!readable(fd_, after(seconds))) return std::nullopt;
  int fd = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
  if (fd < 0) return std::nullopt;
  // Each send leaves at once as segments of its own, so that a test can cut a frame where it likes.
  int on = 1;
  setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  return Link(fd);
}

}  // namespace support
