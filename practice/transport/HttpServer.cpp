#include "practice/transport/HttpServer.h"

#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>
#include <optional>

namespace practice {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using asio::ip::tcp;

class HttpServer::Session : public std::enable_shared_from_this<Session> {
 public:
  Session(tcp::socket socket, HttpServer& server) : socket_(std::move(socket)), server_(server) {}

  void start() { read(); }
  // The server is going away: handlers still queued must not touch it.
  void stop() {
    stopped_ = true;
    boost::system::error_code ignored;
    socket_.close(ignored);
  }

 private:
  void read() {
    parser_.emplace();
    parser_->body_limit(kMaxBody);
    http::async_read(socket_, buffer_, *parser_, [self = shared_from_this()](boost::system::error_code error, size_t) {
      if (self->stopped_) return;
      if (error) return self->finish();
      self->answer(self->parser_->release());
    });
  }

  void answer(http::request<http::string_body> request) {
    HttpRequest plain{std::string(request.method_string()), std::string(request.target()), std::move(request.body())};
    HttpResponse reply = server_.handler_(plain);
    response_.emplace(static_cast<http::status>(reply.status), request.version());
    response_->set(http::field::server, "cardhall-practice");
    response_->set(http::field::content_type, reply.contentType);
    response_->body() = std::move(reply.body);
    response_->keep_alive(request.keep_alive());
    response_->prepare_payload();
    http::async_write(socket_, *response_, [self = shared_from_this()](boost::system::error_code error, size_t) {
      if (self->stopped_) return;
      if (error || !self->response_->keep_alive()) return self->finish();
      self->read();
    });
  }

  void finish() {
    boost::system::error_code ignored;
    socket_.shutdown(tcp::socket::shutdown_both, ignored);
    socket_.close(ignored);
    server_.sessions_.erase(shared_from_this());
  }

  tcp::socket socket_;
  HttpServer& server_;
  boost::beast::flat_buffer buffer_;
  std::optional<http::request_parser<http::string_body>> parser_;
  std::optional<http::response<http::string_body>> response_;
  bool stopped_ = false;
};

HttpServer::HttpServer(asio::io_context& io, HttpHandler handler)
    : listener_(io, [this](tcp::socket socket) { opened(std::move(socket)); }), handler_(std::move(handler)) {}

HttpServer::~HttpServer() {
  listener_.close();
  for (const auto& session : sessions_) session->stop();
}

void HttpServer::opened(tcp::socket socket) {
  auto session = std::make_shared<Session>(std::move(socket), *this);
  sessions_.insert(session);
  session->start();
}

}  // namespace practice
