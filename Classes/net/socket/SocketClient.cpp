#include "net/socket/SocketClient.h"

#include <sys/ioctl.h>

#include <cerrno>
#include <chrono>
#include <cstdarg>
#include <cstdio>

#include "core/config/RQ_ChannelManager.h"
#include "core/util/Utils.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Wakeup.h"
#include "net/CoreSettings.h"
#include "net/socket/Connection.h"
#include "net/socket/Network.h"
#include "net/socket/RetryPause.h"
#include "net/socket/Scramble.h"

namespace net {

namespace {
constexpr int kDefaultConnectTimeout = 10;
constexpr int kReadWaitMilliseconds = 1000;
constexpr auto kIdleWait = std::chrono::seconds(1);
// Wakes the request thread so that it sees it must stop; a kind that it otherwise ignores.
constexpr int kStopRequest = -1;

// Marks the bytes that the response thread has taken from the socket as in hand until they are dealt with.
class Receiving {
 public:
  explicit Receiving(std::atomic<bool>& flag) : flag_(flag) { flag_ = true; }
  ~Receiving() {
    flag_ = false;
    engine::Wakeup::ring();
  }
  Receiving(const Receiving&) = delete;
  Receiving& operator=(const Receiving&) = delete;

 private:
  std::atomic<bool>& flag_;
};
}  // namespace

SocketClient::SocketClient(const ClientRules& rules) : rules_(rules) {}

SocketClient::~SocketClient() {
  if (!requests_) return;
  stopping_ = true;
  requests_->put_msg(new CCTcpRequest{kStopRequest, {}});
  requestThread_.join();
  reset_connect();
  connectedSignal_.notify_all();
  responseThread_.join();
  for (CCTcpRequest* left = nullptr; requests_->pop_msg(left) == 0;) delete left;
  reset_response_queue();
}

int SocketClient::init() {
  if (requests_) return 1;
  // `Utils::log` asks the channel manager, which must be made here on the main thread, not by a logging thread.
  RQ_ChannelManager::getInstance();
  connected_ = false;
  requests_ = std::make_unique<Queue<CCTcpRequest*>>();
  responses_ = std::make_unique<Queue<CCTcpResponse*>>();
  requestThread_ = std::thread(&SocketClient::request_thread, this);
  responseThread_ = std::thread(&SocketClient::response_thread, this);
  return 1;
}

void SocketClient::set_host_port(std::string host, int port) {
  diagnose(true, "%s: next connect goes to %s:%d", rules_.name, host.c_str(), port);
  std::lock_guard guard(lock_);
  host_ = std::move(host);
  port_ = port;
}

void SocketClient::connect() { connectWith(false); }

void SocketClient::connectWith(bool backoff) {
  if (!requests_) return;
  backoff_ = backoff;
  {
    // Counted together with the close, so that a connect finishing on the request thread either came first (and
    // is closed here) or sees that it has been overtaken.
    std::lock_guard guard(lock_);
    resetLocked();
    ++pendingConnects_;
  }
  if (rules_.discardOnConnect) reset_response_queue();
  queue(new CCTcpRequest{CCTcpRequest::Connect, "CONNECT_REQ"});
}

void SocketClient::disconnect(int now) {
  if (now) {
    reset_connect();
  } else {
    create_request(CCTcpRequest::Disconnect, "DISCONNECT_REQ");
  }
}

void SocketClient::send_data(std::string& frame) { create_request(CCTcpRequest::Send, frame); }

namespace {
SocketClient::Tap& tap() {
  static SocketClient::Tap recorder;
  return recorder;
}
}  // namespace

CCTcpResponse* SocketClient::get() {
  CCTcpResponse* response = nullptr;
  if (responses_) responses_->pop_msg(response);
  if (response && response->type == CCTcpResponse::Message && tap()) {
    std::string plain = response->data;
    xorfunc(plain);
    tap()(rules_.name, plain);
  }
  return response;
}

void SocketClient::receive(std::string plain) {
  if (!responses_) return;
  xorfunc(plain);
  create_response(CCTcpResponse::Message, std::move(plain));
}

void SocketClient::setTap(Tap recorder) { tap() = std::move(recorder); }

void SocketClient::reset_response_queue() {
  if (!responses_) return;
  for (CCTcpResponse* response = nullptr; responses_->pop_msg(response) == 0;) delete response;
}

void SocketClient::put(CCTcpRequest* request) {
  if (requests_ && request->type == CCTcpRequest::Connect) {
    std::lock_guard guard(lock_);
    ++pendingConnects_;
  }
  queue(request);
}

void SocketClient::create_request(int type, std::string data) { queue(new CCTcpRequest{type, std::move(data)}); }

void SocketClient::queue(CCTcpRequest* request) {
  if (!requests_) {
    delete request;  // before init() there is no thread to do it
    return;
  }
  ++unfinished_;
  requests_->put_msg(request);
}

void SocketClient::create_response(int type, std::string data) {
  responses_->put_msg(new CCTcpResponse{type, std::move(data)});
  engine::Wakeup::ring();
}

void SocketClient::reset_connect() {
  std::lock_guard guard(lock_);
  resetLocked();
}

void SocketClient::resetLocked() {
  if (connection_) {
    connection_->shutdown();
    connection_.reset();
  }
  connected_ = false;
  reading_ = false;
}

void SocketClient::request_thread() {
  reportPausesTo(&pauseEnds_);
  while (!stopping_) {
    CCTcpRequest* taken = nullptr;
    requests_->get_msg(taken);
    std::unique_ptr<CCTcpRequest> request(taken);
    if (request->type == kStopRequest) continue;
    switch (request->type) {
      case CCTcpRequest::Connect:
        --pendingConnects_;
        // The old connection goes before its responses are dropped, so that none of it can follow them.
        reset_connect();
        reset_response_queue();
        connect_req(request.get());
        break;
      case CCTcpRequest::Disconnect: disconnect_req(request.get()); break;
      case CCTcpRequest::Send: data_req(request.get()); break;
      default: break;
    }
    --unfinished_;
    engine::Wakeup::ring();
  }
}

void SocketClient::connect_req(CCTcpRequest*) {
  int timeout = coreSettings().tcpTimeout;
  if (timeout <= 0) timeout = kDefaultConnectTimeout;
  std::string host;
  int port = 0;
  {
    std::lock_guard guard(lock_);
    host = host_;
    port = port_;
  }
  int fd = connectOnce(host, port, timeout);
  auto made = fd >= 0 ? std::make_shared<Connection>(fd) : nullptr;
  {
    std::lock_guard guard(lock_);
    if (pendingConnects_ > 0) return;  // overtaken by a newer connect: its outcome is the one that counts
    if (!made) {
      create_response(CCTcpResponse::ConnectFailed, "CONNECT_ERROR_RES");
    } else {
      // Published before response 0, so that a poller which sees it can send at once.
      resetLocked();
      connection_ = made;
      connected_ = true;
      create_response(CCTcpResponse::Connected, "CONNECT_OK_RES");
    }
  }
  connectedSignal_.notify_all();
  diagnose(false, made ? "%s: connected to %s:%d" : "%s: could not connect to %s:%d", rules_.name, host.c_str(), port);
}

int SocketClient::connectOnce(const std::string& host, int port, int timeout) {
  if (backoff_ && rules_.backoffRetries > 0)
    return Network::tcp_connect(host, port, timeout, rules_.backoffRetries, true);
  if (rules_.policy == ConnectPolicy::Spaced) return Network::tcp_connect_delay(host, port, timeout, rules_.retries);
  return Network::tcp_connect(host, port, timeout, rules_.retries);
}

void SocketClient::disconnect_req(CCTcpRequest*) { reset_connect(); }

void SocketClient::data_req(CCTcpRequest* request) {
  if (write_from_string(request->data) >= 0) {
    create_response(CCTcpResponse::Sent, "SEND_DATA_OK_RES");
    return;
  }
  // Only this thread publishes connections, so the one that failed is still current, or none is.
  reset_connect();
  create_response(CCTcpResponse::Disconnected, "DISCONNECT_RES");
}

int SocketClient::write_from_string(std::string& bytes) {
  std::shared_ptr<Connection> mine = current();
  if (!mine) return -1;
  std::size_t written = 0;
  while (written < bytes.size()) {
    ssize_t count = mine->send(bytes.data() + written, bytes.size() - written);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return -1;
    written += static_cast<std::size_t>(count);
  }
  return static_cast<int>(written);
}

void SocketClient::response_thread() {
  while (!stopping_) {
    if (connected_) {
      read_res();
      continue;
    }
    // Woken by a new connection, so that reading starts as soon as it is there.
    std::unique_lock guard(lock_);
    connectedSignal_.wait_for(guard, kIdleWait, [this] { return connected_ || stopping_; });
  }
}

void SocketClient::read_res() {
  std::shared_ptr<Connection> mine;
  {
    std::lock_guard guard(lock_);
    if (!connection_) return;
    mine = connection_;
    reading_ = true;
  }
  reader_.reset();
  while (reading_ && !stopping_) {
    if (!mine->waitReadable(kReadWaitMilliseconds) || !reading_) continue;
    Receiving receiving(receiving_);
    std::span<char> space = reader_.space();
    ssize_t count = mine->receive(space.data(), space.size());
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return lose(mine);
    switch (reader_.received(static_cast<std::size_t>(count))) {
      case FrameReader::Step::More: break;
      case FrameReader::Step::BadLength: return lose(mine);
      case FrameReader::Step::Frame:
        if (!deliver(mine, reader_.takeBody())) return;
        break;
    }
  }
}

void SocketClient::lose(const std::shared_ptr<Connection>& mine) {
  {
    std::lock_guard guard(lock_);
    if (connection_ != mine) return;
    resetLocked();
    create_response(CCTcpResponse::Disconnected, "DISCONNECT_RES");
  }
  diagnose(false, "%s: connection lost", rules_.name);
}

bool SocketClient::deliver(const std::shared_ptr<Connection>& mine, std::string body) {
  std::lock_guard guard(lock_);
  if (connection_ != mine) return false;
  create_response(CCTcpResponse::Message, std::move(body));
  return true;
}

std::string SocketClient::busyWith() {
  const std::string name = std::string(rules_.name) + " socket: ";
  // A request that waits on the clock between attempts is no work, until the clock has reached the pause's end.
  if (const int requests = unfinished_; requests > 0 && engine::Clock::seconds() >= pauseEnds_) {
    return name + std::to_string(requests) + (requests == 1 ? " request" : " requests") + " in hand";
  }
  if (receiving_) return name + "reading";
  // What the response thread has still to take includes the end of the stream: a connection that the peer closed
  // has no bytes waiting, but its loss is news for the main thread all the same.
  if (std::shared_ptr<Connection> mine = current(); mine && mine->waitReadable(0)) {
    int waiting = 0;
    if (ioctl(mine->fd(), FIONREAD, &waiting) == 0 && waiting > 0)
      return name + std::to_string(waiting) + " bytes to read";
    return name + "the end of the connection to read";
  }
  return {};
}

std::shared_ptr<Connection> SocketClient::current() {
  std::lock_guard guard(lock_);
  return connection_;
}

void SocketClient::diagnose(bool aboutEndpoint, const char* format, ...) {
  if (rules_.log == ClientLog::CoreEndpointOnly && !aboutEndpoint) return;
  char line[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(line, sizeof line, format, args);
  va_end(args);
  if (rules_.log == ClientLog::Engine) {
    engine::logLine(line);
  } else {
    Utils::log("%s", line);
  }
}

}  // namespace net
