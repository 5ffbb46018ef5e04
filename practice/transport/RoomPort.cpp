#include "practice/transport/RoomPort.h"

namespace practice {

RoomPort::RoomPort(boost::asio::io_context& io, uint8_t scramble, const Clock& clock, std::unique_ptr<Game> game)
    : clock_(clock), game_(std::move(game)), server_(io, scramble, *this) {}

void RoomPort::advance() { deliver(game_->advance(clock_.now())); }

void RoomPort::opened(ConnectionId connection) { deliver(game_->joined(connection, clock_.now())); }

void RoomPort::received(ConnectionId connection, const Json::Value& message) {
  deliver(game_->received(connection, message, clock_.now()));
}

void RoomPort::closed(ConnectionId connection) { deliver(game_->left(connection, clock_.now())); }

void RoomPort::deliver(Outbox outbox) {
  for (auto& outgoing : outbox) {
    if (!outgoing.message.isNull()) server_.send(outgoing.to, outgoing.message);
    if (outgoing.closeAfter) server_.close(outgoing.to);
  }
}

}  // namespace practice
