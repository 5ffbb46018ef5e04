#pragma once

#include <json/value.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <cstdint>
#include <map>
#include <memory>

#include "practice/base/Connection.h"
#include "practice/transport/LocalListener.h"

namespace practice {

/// What a framed socket port hands its messages to: a room, or the loudspeaker.
class FramePeer {
 public:
  virtual ~FramePeer() = default;
  virtual void opened(ConnectionId connection) = 0;
  virtual void received(ConnectionId connection, const Json::Value& message) = 0;
  virtual void closed(ConnectionId connection) = 0;
};

/// One listening port of the socket protocol. A body that is not a JSON object is dropped and the connection stays;
/// a length outside 1..65,536 closes it, as the client does.
class FrameServer {
 public:
  FrameServer(boost::asio::io_context& io, uint8_t scramble, FramePeer& peer);
  ~FrameServer();
  FrameServer(const FrameServer&) = delete;
  FrameServer& operator=(const FrameServer&) = delete;

  /// Listens on 127.0.0.1; port 0 takes a free one.
  boost::system::error_code listen(uint16_t port) { return listener_.listen(port); }
  uint16_t port() const { return listener_.port(); }

  void send(ConnectionId connection, const Json::Value& message);
  /// Closes after what was sent has been written.
  void close(ConnectionId connection);
  /// Drops every connection at once, as a failing network would: the harness's way of cutting players off.
  void dropAll();
  /// Drops one connection at once, unlike `close`, which lets what was sent go out first.
  void drop(ConnectionId connection) { drop(connection, true); }

 private:
  struct Connection;
  void opened(boost::asio::ip::tcp::socket socket);
  void read(const std::shared_ptr<Connection>& connection);
  void write(const std::shared_ptr<Connection>& connection);
  void drop(ConnectionId id, bool tellPeer);

  LocalListener listener_;
  uint8_t scramble_;
  FramePeer& peer_;
  ConnectionId nextId_ = 1;
  std::map<ConnectionId, std::shared_ptr<Connection>> connections_;
};

}  // namespace practice
