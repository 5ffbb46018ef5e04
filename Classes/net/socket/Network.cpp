/*
 * Resolves a host, opens a TCP socket and connects it, with or without a time limit. The IPv4
 * paths get their socket and target address from openIPv4; the timed ones then hand both to
 * connect_nonb. The retry loops repeat tcp_fenfa_connect, so every attempt resolves the name again
 * and starts with a fresh descriptor. A returned descriptor belongs to the caller, and a failed
 * attempt has closed its own before -1 comes back. The calls share no state except the thread's
 * errno, which has to be read before a later call overwrites it.
 */
#include "net/socket/Network.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <system_error>

#include "net/socket/RetryPause.h"

namespace {

std::string errorText(int error) { return std::generic_category().message(error); }

// A write to a connection that the peer has closed must fail, not kill the process with SIGPIPE. Where the system
// has no per-socket switch, the clients send with MSG_NOSIGNAL.
void refuseSigpipe([[maybe_unused]] int fd) {
#ifdef SO_NOSIGPIPE
  int on = 1;
  setsockopt(fd, SOL_SOCKET, SO_NOSIGPIPE, &on, sizeof on);
#endif
}

// The messages are small and each one is awaited: none may wait for the acknowledgement of the one before.
void sendAtOnce(int fd) {
  int on = 1;
  setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

int openSocket(int family, int protocol) {
  // Close-on-exec, so that a program that the host starts does not keep a game connection open.
  int fd = socket(family, SOCK_STREAM | SOCK_CLOEXEC, protocol);
  if (fd >= 0) {
    refuseSigpipe(fd);
    sendAtOnce(fd);
  }
  return fd;
}

// A dotted address as it stands, otherwise the first IPv4 address of the name.
bool resolveIPv4(const std::string& host, in_addr* out) {
  in_addr_t dotted = inet_addr(host.c_str());
  if (dotted != INADDR_NONE) {
    out->s_addr = dotted;
    return true;
  }
  addrinfo hints{};
  // Restricting the answer to IPv4 is what makes the cast to sockaddr_in below valid.
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  int result = getaddrinfo(host.c_str(), nullptr, &hints, &found);
  if (result != 0 || !found) {
    std::fprintf(stderr, "getaddrinfo: %s\n", result != 0 ? gai_strerror(result) : "no address");
    return false;
  }
  *out = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr;
  freeaddrinfo(found);
  return true;
}

bool fillAddress(const std::string& host, int port, sockaddr_in* address) {
  *address = {};
  address->sin_family = AF_INET;
  address->sin_port = htons(static_cast<uint16_t>(port));
  return resolveIPv4(host, &address->sin_addr);
}

// A socket for the host's IPv4 address, which is filled in; -1 when either cannot be had.
int openIPv4(const std::string& host, int port, sockaddr_in* address) {
  int fd = openSocket(AF_INET, 0);
  if (fd < 0) {
    std::fprintf(stderr, "Unable to open socket because of %s\n", errorText(errno).c_str());
    return -1;
  }
  if (!fillAddress(host, port, address)) {
    // The caller sees only -1 and could not close the descriptor itself.
    close(fd);
    return -1;
  }
  return fd;
}

// Waits for a connect in progress; the socket error, or ETIMEDOUT. poll rather than select: in a host process a
// descriptor may well be past select's limit of 1,024.
int waitConnected(int fd, int timeout) {
  using Steady = std::chrono::steady_clock;
  // Fixed once, before the loop, so that signals interrupting poll cannot stretch the time-out.
  const auto until = Steady::now() + std::chrono::seconds(timeout);
  for (;;) {
    int wait = -1;
    if (timeout > 0) {
      // Rounded up: with 0.4 ms left, poll waits 1 ms, where rounding down would give 0 and end
      // the wait early.
      auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Steady::now()).count();
      if (left <= 0) return ETIMEDOUT;
      wait = static_cast<int>(left);
    }
    pollfd watch{.fd = fd, .events = POLLIN | POLLOUT};
    int ready = poll(&watch, 1, wait);
    if (ready == 0) return ETIMEDOUT;
    if (ready < 0) {
      if (errno == EINTR) continue;
      int error = errno;
      std::fprintf(stderr, "Unable to do select because of %s\n", errorText(error).c_str());
      return error;
    }
    // Readiness says only that the connect is decided, not that it succeeded. SO_ERROR holds the
    // outcome: 0, or a code such as ECONNREFUSED.
    int error = 0;
    socklen_t size = sizeof error;
    if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) < 0) return errno;
    return error;
  }
}

}  // namespace

int Network::connect_nonb(int fd, const sockaddr* address, socklen_t length, int timeout) {
  int flags = fcntl(fd, F_GETFL, 0);
  fcntl(fd, F_SETFL, flags | O_NONBLOCK);
  int error = 0;
  // EINPROGRESS is the normal answer of a non-blocking connect and the only one worth waiting on;
  // any other failure is final at once.
  if (::connect(fd, address, length) < 0) error = errno == EINPROGRESS ? waitConnected(fd, timeout) : errno;
  fcntl(fd, F_SETFL, flags);
  if (error == 0) return 0;
  close(fd);
  // Set after fcntl and close, either of which may change errno, so that the caller reads the
  // reason the connect failed.
  errno = error;
  return -1;
}

int Network::tcp_connect(const std::string& host, int port, int timeout) {
  sockaddr_in address;
  int fd = openIPv4(host, port, &address);
  if (fd < 0) return -1;
  if (connect_nonb(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address, timeout) == 0) return fd;
  // connect_nonb has already closed the descriptor. Closing it again here could hit one that
  // another thread has just been given.
  std::fprintf(stderr, "Unable to connect %s(%d) socket because of %s\n", host.c_str(), port, errorText(errno).c_str());
  return -1;
}

int Network::tcp_fenfa_connect(const std::string& host, int port, int timeout) {
  return tcp_connect(host, port, timeout);
}

// With 3 retries and a 10 s time-out, four attempts can hold the calling thread for 40 s, plus the
// name lookups. A negative count makes no attempt and returns -1.
int Network::tcp_connect(const std::string& host, int port, int timeout, int retries) {
  for (int attempt = 0; attempt <= retries; ++attempt) {
    int fd = tcp_fenfa_connect(host, port, timeout);
    if (fd >= 0) return fd;
  }
  return -1;
}

int Network::tcp_connect_delay(const std::string& host, int port, int timeout, int retries) {
  for (int attempt = 0; attempt <= retries; ++attempt) {
    int fd = tcp_fenfa_connect(host, port, timeout);
    if (fd >= 0) return fd;
    // No pause follows the last failure: 3 retries mean four attempts and three pauses, 6 s in
    // all.
    if (attempt < retries) net::pauseOnClock(2);
  }
  return -1;
}

// Counts down because backoffPause takes the retries left. With 8 retries and back-off on, the
// failures at 8, 7 and 6 are followed at once by the next attempt, those at 5 to 1 by pauses of 1,
// 2, 3, 4 and 5 s, and the one at 0 ends the series.
int Network::tcp_connect(const std::string& host, int port, int timeout, int retries, bool backoff) {
  for (int left = retries; left >= 0; --left) {
    int fd = tcp_fenfa_connect(host, port, timeout);
    if (fd >= 0) return fd;
    std::fprintf(stderr, "ret----cnt%d\n", left - 1);
    if (left > 0) net::pauseOnClock(net::backoffPause(retries, left, backoff));
  }
  return -1;
}

int Network::tcp_connect(const std::string& host, int port) {
  sockaddr_in address;
  int fd = openIPv4(host, port, &address);
  if (fd < 0) return -1;
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return fd;
  std::fprintf(stderr, "Unable to connect %s socket because of %s\n", host.c_str(), errorText(errno).c_str());
  // Unlike connect_nonb, a plain connect leaves the descriptor open on failure. It is closed after
  // the message, which still needs the connect's errno.
  close(fd);
  return -1;
}

int Network::tcp_connect_6(const std::string& address, int port, int) {
  sockaddr_in6 target{};
  target.sin6_family = AF_INET6;
  target.sin6_port = htons(static_cast<uint16_t>(port));
  // The text is parsed before a socket exists, so a bad address costs no descriptor.
  if (inet_pton(AF_INET6, address.c_str(), &target.sin6_addr) != 1) return -1;
  int fd = openSocket(AF_INET6, IPPROTO_TCP);
  if (fd < 0) return -1;
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&target), sizeof target) == 0) return fd;
  close(fd);
  return -1;
}

bool Network::isIPV6Net(const std::string& host) {
  addrinfo* found = nullptr;
  // A failed lookup gives the same answer as a host without IPv6 addresses.
  if (getaddrinfo(host.c_str(), nullptr, nullptr, &found) != 0) return false;
  bool six = false;
  for (const addrinfo* entry = found; entry && !six; entry = entry->ai_next) six = entry->ai_family == AF_INET6;
  freeaddrinfo(found);
  return six;
}

std::string Network::domainToIP(const std::string& host) {
  addrinfo hints{};
  hints.ai_family = AF_INET;
  if (isIPV6Net(host)) {
    hints.ai_family = AF_INET6;
    // Lets the lookup answer with IPv4 addresses in mapped IPv6 form should it find no IPv6
    // address this time.
    hints.ai_flags = AI_V4MAPPED;
  }
  addrinfo* found = nullptr;
  if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0 || !found) return "";
  std::string text;
  if (found->ai_family == AF_INET6) {
    char name[1025] = {};
    if (getnameinfo(found->ai_addr, found->ai_addrlen, name, sizeof name, nullptr, 0, 0) == 0) {
      text.assign(name, std::min<std::size_t>(std::char_traits<char>::length(name), 128));
      std::fprintf(stderr, "domainToIP addrStr:%s\n", text.c_str());
    }
  } else {
    // s_addr is in network byte order, so its bytes in memory are the four numbers from left to
    // right on any processor.
    const auto* bytes =
        reinterpret_cast<const unsigned char*>(&reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr.s_addr);
    char dotted[16];
    std::snprintf(dotted, sizeof dotted, "%u.%u.%u.%u", bytes[0], bytes[1], bytes[2], bytes[3]);
    text = dotted;
  }
  freeaddrinfo(found);
  return text;
}
