#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct HttpRequest {
  enum class Method { Get, Post };

  Method method = Method::Get;
  std::string url;                   // http or https only
  std::vector<std::string> headers;  // whole lines, such as "Content-Type: application/json"
  std::vector<std::uint8_t> body;    // sent with POST
  std::string tag;                   // the caller's, handed back with the reply
};

struct HttpResponse {
  HttpRequest request;
  /// True only for a reply with status 200. Any other status still comes with its body.
  bool succeeded = false;
  long status = 0;  // 0 when no reply came
  std::vector<std::uint8_t> body;
  std::string error;  // why it failed; empty on success

  std::string_view text() const { return {reinterpret_cast<const char*>(body.data()), body.size()}; }
};

/// Runs on the main thread. An engine::Callback can be passed, so that a reply to a closed screen goes nowhere.
using HttpCompletion = std::function<void(const HttpResponse&)>;

/// Requests carried out on a thread of the client's own, each reply handed to its completion on the main thread
/// (through MainQueue, so before a frame). `send` and the settings may be called from the main thread only. The
/// HTTP library is loaded, and the thread started, by the first request; without the library every request fails
/// with an error, said once in the log.
class HttpClient {
 public:
  /// The file the HTTP library is loaded from.
  static const char* const kCurlLibrary;

  static HttpClient& shared();

  explicit HttpClient(std::string curlLibrary = kCurlLibrary);
  /// Ends the transfers still running; their completions are not called.
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  void send(HttpRequest request, HttpCompletion completion);
  /// Starts loading the HTTP library on another thread, so that the first request finds it loaded rather than
  /// loading it in its frame. Does nothing once the library is loaded or loading. Main thread only.
  void loadTransportAhead();
  /// Sees, and may change, every reply on the main thread before its completion does: the means for a test or a
  /// fuzzer to record the replies or to answer in the server's place. One for all clients; empty ends it.
  using ReplyFilter = std::function<void(HttpResponse&)>;
  static void setReplyFilter(ReplyFilter filter);
  /// Requests sent whose reply has not yet been posted to the MainQueue: work that goes on without the main
  /// thread, and ends without the clock moving. A test that steps the clock holds it while this is not 0.
  std::size_t inFlight() const;

  /// In seconds, for every transfer that starts from now on; 0 waits without limit.
  void setConnectTimeout(int seconds);
  int connectTimeout() const;
  void setTransferTimeout(int seconds);
  int transferTimeout() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace engine
