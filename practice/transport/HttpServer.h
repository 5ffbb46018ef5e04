#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "practice/transport/LocalListener.h"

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

  boost::system::error_code listen(uint16_t port) { return listener_.listen(port); }
  uint16_t port() const { return listener_.port(); }

 private:
  class Session;
  void opened(boost::asio::ip::tcp::socket socket);

  LocalListener listener_;
  HttpHandler handler_;
  std::set<std::shared_ptr<Session>> sessions_;
};

}  // namespace practice
