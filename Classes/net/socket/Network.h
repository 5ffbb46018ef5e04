#pragma once

#include <sys/socket.h>

#include <string>

/// Opens TCP connections for the socket clients: one connect bounded by a time-out, and the retry policies that
/// the clients choose from. Stateless, and safe on several request threads at once: names are resolved with
/// getaddrinfo. Its diagnostics go to standard error.
class Network {
 public:
  Network() = default;
  ~Network() = default;

  /// Connects `fd` without blocking for longer than `timeout` seconds (0: no limit), then puts it back in blocking
  /// mode. 0 when connected; -1 with `errno` set and the descriptor closed otherwise.
  static int connect_nonb(int fd, const sockaddr* address, socklen_t length, int timeout);

  /// One attempt: a connected blocking descriptor, or -1. A dotted address is used as it stands.
  static int tcp_connect(const std::string& host, int port, int timeout);
  /// The single attempt that every retry policy makes.
  static int tcp_fenfa_connect(const std::string& host, int port, int timeout);
  /// Up to `retries` + 1 attempts, one straight after the other.
  static int tcp_connect(const std::string& host, int port, int timeout, int retries);
  /// Up to `retries` + 1 attempts, 2 s apart.
  static int tcp_connect_delay(const std::string& host, int port, int timeout, int retries);
  /// Up to `retries` + 1 attempts with the back-off pauses of `net::backoffPause`.
  static int tcp_connect(const std::string& host, int port, int timeout, int retries, bool backoff);
  /// One blocking connect without a time-out.
  static int tcp_connect(const std::string& host, int port);

  /// One blocking IPv6 connect to an address text; -1 for text that is no IPv6 address. The last argument is
  /// not looked at.
  static int tcp_connect_6(const std::string& address, int port, int unused);
  /// Whether the host resolves to at least one IPv6 address.
  static bool isIPV6Net(const std::string& host);
  /// The host's first address as text, or "".
  static std::string domainToIP(const std::string& host);
};
