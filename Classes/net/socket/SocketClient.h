#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "net/socket/CCTcpRequest.h"
#include "net/socket/CCTcpResponse.h"
#include "net/socket/ClientRules.h"
#include "net/socket/FrameReader.h"
#include "net/socket/Queue.h"

namespace net {

class Connection;

/// One TCP connection driven from the main thread, which never waits on it. Calls become requests for the
/// request thread, which connects, disconnects and writes; the response thread reads frames while connected.
/// Every outcome comes back as a `CCTcpResponse` that the main thread polls with `get()`. The client never
/// reconnects by itself. Nothing of an old connection reaches a poller after it asked for a new one.
///
/// The process's clients are never destroyed, so their threads run as long as it does; a client made for a test
/// stops and joins its threads when it goes.
class SocketClient {
 public:
  explicit SocketClient(const ClientRules& rules);
  virtual ~SocketClient();
  SocketClient(const SocketClient&) = delete;
  SocketClient& operator=(const SocketClient&) = delete;

  /// Creates the queues and starts the two threads. 1; a second call changes nothing.
  int init();
  /// Where the next connect goes: a dotted address or a name, and a port.
  void set_host_port(std::string host, int port);
  /// Closes the connection at once and asks for a new one: response 0 or 1 follows.
  void connect();
  /// Nonzero closes at once, on this thread; 0 closes after the requests queued before. No response follows.
  void disconnect(int now);
  /// Queues a copy of a whole frame: response 2 once written, 6 when the write failed or nothing was connected.
  void send_data(std::string& frame);
  /// The oldest response without waiting, or null; the caller deletes it.
  CCTcpResponse* get();
  /// Queues a body as if the peer had sent it, `plain` being its text before scrambling: a test or a fuzzer plays
  /// a server that sends what no server should, while the real connection goes on.
  void receive(std::string plain);
  /// Sees each received body, unscrambled, as the main thread takes it with `get()`, with the client's name: the
  /// means to record real traffic. One for all clients; an empty function ends it.
  using Tap = std::function<void(const char* client, const std::string& plain)>;
  static void setTap(Tap tap);
  /// Deletes every queued response.
  void reset_response_queue();
  bool isConnect() const { return connected_; }
  /// Queues a request that the caller built; the client owns it from now on.
  void put(CCTcpRequest* request);
  /// What the threads are doing that ends without the clock moving (a request in hand, bytes or the end of the
  /// stream to read), in a few words, or "" when that is nothing. For a harness that steps the clock; every change of
  /// it rings the Wakeup.
  std::string busyWith();

 protected:
  /// `connect()`, with or without the back-off policy.
  void connectWith(bool backoff);

 private:
  void create_request(int type, std::string data);
  void queue(CCTcpRequest* request);
  void create_response(int type, std::string data);
  void reset_connect();
  void resetLocked();
  void connect_req(CCTcpRequest* request);
  void disconnect_req(CCTcpRequest* request);
  void data_req(CCTcpRequest* request);
  int write_from_string(std::string& bytes);
  void read_res();
  void request_thread();
  void response_thread();

  int connectOnce(const std::string& host, int port, int timeout);
  /// Ends `mine` with response 6 when it is still the current connection; a connection already replaced or
  /// closed on purpose ends in silence.
  void lose(const std::shared_ptr<Connection>& mine);
  /// Queues a received body unless `mine` has been replaced meanwhile; false then.
  bool deliver(const std::shared_ptr<Connection>& mine, std::string body);
  std::shared_ptr<Connection> current();
  void diagnose(bool aboutEndpoint, const char* format, ...) __attribute__((format(printf, 3, 4)));

  const ClientRules rules_;

  // Under `lock_`: the connection and where the next one goes.
  std::shared_ptr<Connection> connection_;
  std::string host_;
  int port_ = 0;

  std::atomic<bool> backoff_{false};
  std::atomic<bool> connected_{false};
  std::atomic<bool> reading_{false};
  std::atomic<bool> stopping_{false};
  /// Connect requests queued and not yet taken: a connect that finishes while another waits has been overtaken,
  /// and its outcome is dropped.
  std::atomic<int> pendingConnects_{0};
  /// Requests queued and not yet carried out; `pauseEnds_` the clock time at which the request thread's wait
  /// between attempts ends, minus infinity while it does not wait; `receiving_` while the response thread handles
  /// bytes it has taken from the socket.
  std::atomic<int> unfinished_{0};
  std::atomic<double> pauseEnds_{-std::numeric_limits<double>::infinity()};
  std::atomic<bool> receiving_{false};

  // Set by `init()` before the threads start, then only read.
  std::unique_ptr<Queue<CCTcpRequest*>> requests_;
  std::unique_ptr<Queue<CCTcpResponse*>> responses_;
  std::thread requestThread_;
  std::thread responseThread_;

  std::mutex lock_;
  std::condition_variable connectedSignal_;
  /// The response thread's alone.
  FrameReader reader_;
};

}  // namespace net
