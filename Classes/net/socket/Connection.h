#pragma once

#include <sys/types.h>

#include <cstddef>

namespace net {

/// One open TCP connection, shared by the threads that use it. Shutting it down wakes a thread that waits on it;
/// the descriptor is closed only when the last holder lets go, so that its number cannot be handed to a newer
/// connection while a thread still reads or writes the old one.
class Connection {
 public:
  explicit Connection(int fd) : fd_(fd) {}
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  int fd() const { return fd_; }
  /// Ends the connection in both directions; waits and transfers on it return at once from now on.
  void shutdown();
  /// Waits at most `milliseconds` for bytes or the end of the stream; false on time-out or interruption.
  bool waitReadable(int milliseconds) const;
  /// As read(2).
  ssize_t receive(char* into, std::size_t count) const;
  /// As write(2), but a connection closed by the peer gives EPIPE instead of SIGPIPE.
  ssize_t send(const char* bytes, std::size_t count) const;

 private:
  const int fd_;
};

}  // namespace net
