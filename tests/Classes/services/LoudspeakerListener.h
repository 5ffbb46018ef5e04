#pragma once

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

#include "net/socket/JPacket.h"

namespace test {

/// Another player's loudspeaker connection, spoken by hand: it logs in and collects the lines the server sends.
class LoudspeakerListener {
 public:
  LoudspeakerListener(uint16_t port, int uid, const std::string& skey) {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) ADD_FAILURE() << "no loudspeaker";
    fcntl(fd_, F_SETFL, O_NONBLOCK);
    JPacket login;
    login.tojson()["cmd"] = 1001;
    login.tojson()["uid"] = uid;
    login.tojson()["vid"] = 101;
    login.tojson()["gtype"] = 4;
    login.tojson()["name"] = "";
    login.tojson()["skey"] = skey;
    login.tojson()["ver"] = "2.5.0";
    login.end();
    const std::string& frame = login.tostring();
    EXPECT_EQ(::send(fd_, frame.data(), frame.size(), 0), static_cast<ssize_t>(frame.size()));
  }
  ~LoudspeakerListener() { close(fd_); }

  /// The lines heard so far.
  std::vector<Json::Value> lines() {
    char buffer[4096];
    for (ssize_t got; (got = recv(fd_, buffer, sizeof buffer, 0)) > 0;) bytes_.append(buffer, static_cast<size_t>(got));
    while (bytes_.size() >= 4) {
      const uint32_t length = static_cast<unsigned char>(bytes_[0]) | static_cast<unsigned char>(bytes_[1]) << 8 |
                              static_cast<unsigned char>(bytes_[2]) << 16 |
                              static_cast<uint32_t>(static_cast<unsigned char>(bytes_[3])) << 24;
      if (bytes_.size() < 4 + length) break;
      std::string body = bytes_.substr(4, length);
      bytes_.erase(0, 4 + length);
      JPacket message;
      if (message.parse(body) == 0 && message.tojson()["cmd"].asInt() == 4003) lines_.push_back(message.tojson());
    }
    return lines_;
  }

 private:
  int fd_ = -1;
  std::string bytes_;
  std::vector<Json::Value> lines_;
};

}  // namespace test
