#include "practice/transport/RoomPort.h"

#include "practice/base/Log.h"

namespace practice {

RoomPort::RoomPort(boost::asio::io_context& io, uint8_t scramble, const Clock& clock, std::unique_ptr<Game> game)
    : clock_(clock), game_(std::move(game)), server_(io, scramble, *this) {}

void RoomPort::advance() {
  guarded([&] { return game_->advance(clock_.now()); });
}

void RoomPort::dropPlayer(int uid) {
  for (ConnectionId connection : game_->connectionsOf(uid)) server_.drop(connection);
}

void RoomPort::opened(ConnectionId connection) {
  guarded([&] { return game_->joined(connection, clock_.now()); });
}

void RoomPort::received(ConnectionId connection, const Json::Value& message) {
  guarded([&] { return game_->received(connection, message, clock_.now()); });
}

void RoomPort::closed(ConnectionId connection) {
  guarded([&] { return game_->left(connection, clock_.now()); });
}

void RoomPort::guarded(const std::function<Outbox()>& event) {
  Outbox outbox;
  try {
    outbox = event();
  } catch (const std::exception& failure) {
    // A failed write of the accounts file loses this one event, not the server.
    logLine(std::string("a game event failed: ") + failure.what());
    return;
  }
  deliver(std::move(outbox));
}

void RoomPort::deliver(Outbox outbox) {
  for (auto& outgoing : outbox) {
    if (!outgoing.message.isNull()) server_.send(outgoing.to, outgoing.message);
    if (outgoing.closeAfter) server_.close(outgoing.to);
  }
}

}  // namespace practice
