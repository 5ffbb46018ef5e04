#pragma once

#include <boost/asio/io_context.hpp>
#include <functional>
#include <memory>

#include "practice/base/Clock.h"
#include "practice/games/Game.h"
#include "practice/transport/FrameServer.h"

namespace practice {

/// A game on its own socket port: frames in become the game's events, its messages become frames out.
class RoomPort : public FramePeer {
 public:
  RoomPort(boost::asio::io_context& io, uint8_t scramble, const Clock& clock, std::unique_ptr<Game> game);

  boost::system::error_code listen(uint16_t port) { return server_.listen(port); }
  uint16_t port() const { return server_.port(); }
  Game& game() { return *game_; }
  /// Lets the game's timers run.
  void advance();
  void dropAll() { server_.dropAll(); }
  /// Drops the connections that the game knows as this player's.
  void dropPlayer(int uid);

  void opened(ConnectionId connection) override;
  void received(ConnectionId connection, const Json::Value& message) override;
  void closed(ConnectionId connection) override;

 private:
  void guarded(const std::function<Outbox()>& event);
  void deliver(Outbox outbox);

  const Clock& clock_;
  std::unique_ptr<Game> game_;
  FrameServer server_;
};

}  // namespace practice
