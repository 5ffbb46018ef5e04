#include "tests/practice/support/Loopback.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <json/reader.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <memory>
#include <stdexcept>

namespace practice::test {
namespace {

// Far more turns than any exchange needs; reaching it means the answer never comes.
constexpr int kMaxTurns = 200'000;

}  // namespace

Loopback::Loopback(uint16_t port) {
  fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // The kernel completes a loopback connection to a listening socket before the server accepts it.
  if (::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    throw std::runtime_error("cannot connect to port " + std::to_string(port));
  }
  ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) | O_NONBLOCK);
}

Loopback::~Loopback() { ::close(fd_); }

void Loopback::send(std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t sent = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent < 0 && errno == EAGAIN) continue;
    if (sent <= 0) return;
    bytes.remove_prefix(static_cast<size_t>(sent));
  }
}

void Loopback::collect() {
  char buffer[16384];
  for (;;) {
    ssize_t size = ::recv(fd_, buffer, sizeof buffer, 0);
    if (size > 0) {
      received_.append(buffer, static_cast<size_t>(size));
    } else {
      if (size == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) closed_ = true;
      return;
    }
  }
}

bool pumpUntil(const std::function<void()>& step, Loopback& client, const std::function<bool()>& done) {
  for (int turn = 0; turn < kMaxTurns; ++turn) {
    step();
    client.collect();
    if (done()) return true;
  }
  return false;
}

std::string urlEncode(std::string_view text) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string encoded;
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      encoded += static_cast<char>(c);
    } else {
      encoded += '%';
      encoded += kDigits[c >> 4];
      encoded += kDigits[c & 15];
    }
  }
  return encoded;
}

HttpResult httpExchange(uint16_t port, const std::function<void()>& step, const std::string& method,
                        const std::string& target, const std::string& body) {
  Loopback client(port);
  client.send(method + " " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\nContent-Length: " +
              std::to_string(body.size()) + "\r\n\r\n" + body);
  if (!pumpUntil(step, client, [&] { return client.closed(); })) return {};
  const std::string& text = client.received();
  size_t headerEnd = text.find("\r\n\r\n");
  if (text.size() < 12 || headerEnd == std::string::npos) return {};
  return {std::stoi(text.substr(9, 3)), text.substr(headerEnd + 4)};
}

std::string clientFrame(const Json::Value& message, uint8_t scramble) {
  std::string body = message.toStyledString();
  std::string frame;
  for (int shift = 0; shift < 32; shift += 8) frame += static_cast<char>((body.size() >> shift) & 0xff);
  for (char c : body) frame += static_cast<char>(c ^ scramble);
  return frame;
}

std::optional<Json::Value> takeFrame(std::string& bytes, uint8_t scramble) {
  if (bytes.size() < 4) return std::nullopt;
  size_t size = 0;
  for (int i = 3; i >= 0; --i) size = (size << 8) | static_cast<unsigned char>(bytes[i]);
  if (bytes.size() < 4 + size) return std::nullopt;
  std::string body = bytes.substr(4, size);
  bytes.erase(0, 4 + size);
  for (char& c : body) c = static_cast<char>(c ^ scramble);
  return parseJson(body);
}

Json::Value parseJson(const std::string& text) {
  Json::Value value;
  Json::CharReaderBuilder builder;
  std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  reader->parse(text.data(), text.data() + text.size(), &value, nullptr);
  return value;
}

}  // namespace practice::test
