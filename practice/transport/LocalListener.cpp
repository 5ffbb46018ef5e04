#include "practice/transport/LocalListener.h"

namespace practice {

namespace asio = boost::asio;
using asio::ip::tcp;

LocalListener::LocalListener(asio::io_context& io, OnAccept onAccept) : acceptor_(io), onAccept_(std::move(onAccept)) {}

boost::system::error_code LocalListener::listen(uint16_t port) {
  boost::system::error_code error;
  tcp::endpoint endpoint(asio::ip::make_address_v4("127.0.0.1"), port);
  acceptor_.open(endpoint.protocol(), error);
  if (!error) acceptor_.set_option(tcp::acceptor::reuse_address(true), error);
  if (!error) acceptor_.bind(endpoint, error);
  if (!error) acceptor_.listen(asio::socket_base::max_listen_connections, error);
  if (error) {
    close();
    return error;
  }
  port_ = acceptor_.local_endpoint().port();
  accept();
  return {};
}

void LocalListener::close() {
  boost::system::error_code ignored;
  acceptor_.close(ignored);
}

void LocalListener::accept() {
  acceptor_.async_accept([this](boost::system::error_code error, tcp::socket socket) {
    if (error == asio::error::operation_aborted) return;
    if (!error) onAccept_(std::move(socket));
    accept();
  });
}

}  // namespace practice
