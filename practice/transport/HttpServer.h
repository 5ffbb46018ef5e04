#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>

namespace practice {

struct HttpRequest {
  std::string method;
  /// Path and query as sent, still percent-encoded.
  std::string target;
  std::string body;
};

struct HttpResponse {
  int status = 200;
  std::string contentType = "application/json; charset=utf-8";
  std::string body;
};

using HttpHandler = std::function<HttpResponse(const HttpRequest&)>;

/// The one HTTP port: the API, the picture folders and the pages. Connections are kept alive between requests.
class HttpServer {
 public:
  /// The largest body taken: an avatar picture.
  static constexpr size_t kMaxBody = 512 * 1024;

  HttpServer(boost::asio::io_context& io, HttpHandler handler);
  ~HttpServer();
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  boost::system::error_code listen(uint16_t port);
  uint16_t port() const { return port_; }

 private:
  class Session;
  void accept();

  boost::asio::ip::tcp::acceptor acceptor_;
  HttpHandler handler_;
  uint16_t port_ = 0;
  std::set<std::shared_ptr<Session>> sessions_;
};

}  // namespace practice
