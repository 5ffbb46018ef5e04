#include "practice/transport/FrameServer.h"

#include <array>
#include <boost/asio/write.hpp>
#include <deque>

#include "practice/base/Json.h"
#include "practice/transport/Frame.h"

namespace practice {

namespace asio = boost::asio;
using asio::ip::tcp;

struct FrameServer::Connection {
  Connection(ConnectionId id_, tcp::socket socket_, uint8_t key) : id(id_), socket(std::move(socket_)), reader(key) {}

  ConnectionId id;
  tcp::socket socket;
  FrameReader reader;
  std::array<char, 8192> incoming{};
  std::deque<std::string> outgoing;
  bool closing = false;
  bool gone = false;
};

FrameServer::FrameServer(asio::io_context& io, uint8_t scramble, FramePeer& peer)
    : listener_(io, [this](tcp::socket socket) { opened(std::move(socket)); }), scramble_(scramble), peer_(peer) {}

FrameServer::~FrameServer() {
  listener_.close();
  boost::system::error_code ignored;
  for (auto& [id, connection] : connections_) {
    connection->gone = true;
    connection->socket.close(ignored);
  }
}

void FrameServer::opened(tcp::socket socket) {
  boost::system::error_code ignored;
  socket.set_option(tcp::no_delay(true), ignored);
  auto connection = std::make_shared<Connection>(nextId_++, std::move(socket), scramble_);
  connections_[connection->id] = connection;
  peer_.opened(connection->id);
  if (!connection->gone) read(connection);
}

void FrameServer::read(const std::shared_ptr<Connection>& connection) {
  connection->socket.async_read_some(asio::buffer(connection->incoming),
                                     [this, connection](boost::system::error_code error, size_t size) {
                                       if (connection->gone) return;
                                       if (error) return drop(connection->id, true);
                                       connection->reader.feed({connection->incoming.data(), size});
                                       while (auto body = connection->reader.next()) {
                                         if (auto message = parseObject(*body))
                                           peer_.received(connection->id, *message);
                                         if (connection->gone) return;
                                       }
                                       if (connection->reader.broken()) return drop(connection->id, true);
                                       read(connection);
                                     });
}

void FrameServer::send(ConnectionId id, const Json::Value& message) {
  auto found = connections_.find(id);
  if (found == connections_.end() || found->second->closing) return;
  auto& connection = found->second;
  connection->outgoing.push_back(encodeFrame(styledText(message), scramble_));
  if (connection->outgoing.size() == 1) write(connection);
}

void FrameServer::write(const std::shared_ptr<Connection>& connection) {
  asio::async_write(connection->socket, asio::buffer(connection->outgoing.front()),
                    [this, connection](boost::system::error_code error, size_t) {
                      if (connection->gone) return;
                      if (error) return drop(connection->id, true);
                      connection->outgoing.pop_front();
                      if (!connection->outgoing.empty()) return write(connection);
                      if (connection->closing) drop(connection->id, true);
                    });
}

void FrameServer::close(ConnectionId id) {
  auto found = connections_.find(id);
  if (found == connections_.end()) return;
  found->second->closing = true;
  if (found->second->outgoing.empty()) drop(id, true);
}

void FrameServer::dropAll() {
  while (!connections_.empty()) drop(connections_.begin()->first, true);
}

void FrameServer::drop(ConnectionId id, bool tellPeer) {
  auto found = connections_.find(id);
  if (found == connections_.end()) return;
  auto connection = found->second;
  connections_.erase(found);
  connection->gone = true;
  boost::system::error_code ignored;
  connection->socket.shutdown(tcp::socket::shutdown_both, ignored);
  connection->socket.close(ignored);
  if (tellPeer) peer_.closed(id);
}

}  // namespace practice
