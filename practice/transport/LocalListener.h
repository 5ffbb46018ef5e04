#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <cstdint>
#include <functional>

namespace practice {

/// A listening port on 127.0.0.1 that hands every connection it accepts on, until it is closed.
class LocalListener {
 public:
  using OnAccept = std::function<void(boost::asio::ip::tcp::socket)>;

  LocalListener(boost::asio::io_context& io, OnAccept onAccept);
  ~LocalListener() { close(); }
  LocalListener(const LocalListener&) = delete;
  LocalListener& operator=(const LocalListener&) = delete;

  /// Port 0 takes a free one.
  boost::system::error_code listen(uint16_t port);
  uint16_t port() const { return port_; }
  void close();

 private:
  void accept();

  boost::asio::ip::tcp::acceptor acceptor_;
  OnAccept onAccept_;
  uint16_t port_ = 0;
};

}  // namespace practice
