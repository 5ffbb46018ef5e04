#include "net/socket/Connection.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace net {

Connection::~Connection() { close(fd_); }

void Connection::shutdown() { ::shutdown(fd_, SHUT_RDWR); }

bool Connection::waitReadable(int milliseconds) const {
  // poll rather than select: in a host process a descriptor may well be past select's limit of 1,024.
  pollfd watch{.fd = fd_, .events = POLLIN};
  return poll(&watch, 1, milliseconds) > 0;
}

ssize_t Connection::receive(char* into, std::size_t count) const { return read(fd_, into, count); }

ssize_t Connection::send(const char* bytes, std::size_t count) const {
#ifdef MSG_NOSIGNAL
  return ::send(fd_, bytes, count, MSG_NOSIGNAL);
#else
  return ::send(fd_, bytes, count, 0);  // the socket was opened with SO_NOSIGPIPE
#endif
}

}  // namespace net
