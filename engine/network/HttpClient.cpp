#include "engine/network/HttpClient.h"

#include <curl/curl.h>

#include <atomic>
#include <cctype>
#include <deque>
#include <future>
#include <map>
#include <mutex>
#include <thread>

#include "engine/base/Log.h"
#include "engine/base/MainQueue.h"
#include "engine/base/SharedLibrary.h"

namespace engine {

namespace {

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

bool isWebUrl(std::string_view url) { return startsWithNoCase(url, "http://") || startsWithNoCase(url, "https://"); }

// libcurl and what it links are many libraries that the first frame does not need: they are loaded by the first
// request.
struct Curl {
  explicit Curl(const std::string& file) : library({file.c_str()}) {
    library.bind(globalInit, "curl_global_init");
    library.bind(easyInit, "curl_easy_init");
    library.bind(easyCleanup, "curl_easy_cleanup");
    library.bind(easySetopt, "curl_easy_setopt");
    library.bind(easyGetinfo, "curl_easy_getinfo");
    library.bind(easyStrerror, "curl_easy_strerror");
    library.bind(slistAppend, "curl_slist_append");
    library.bind(slistFreeAll, "curl_slist_free_all");
    library.bind(multiInit, "curl_multi_init");
    library.bind(multiCleanup, "curl_multi_cleanup");
    library.bind(multiAddHandle, "curl_multi_add_handle");
    library.bind(multiRemoveHandle, "curl_multi_remove_handle");
    library.bind(multiPerform, "curl_multi_perform");
    library.bind(multiInfoRead, "curl_multi_info_read");
    library.bind(multiPoll, "curl_multi_poll");
    library.bind(multiWakeup, "curl_multi_wakeup");
  }

  SharedLibrary library;
  decltype(curl_global_init)* globalInit = nullptr;
  decltype(curl_easy_init)* easyInit = nullptr;
  decltype(curl_easy_cleanup)* easyCleanup = nullptr;
  decltype(curl_easy_setopt)* easySetopt = nullptr;
  decltype(curl_easy_getinfo)* easyGetinfo = nullptr;
  decltype(curl_easy_strerror)* easyStrerror = nullptr;
  decltype(curl_slist_append)* slistAppend = nullptr;
  decltype(curl_slist_free_all)* slistFreeAll = nullptr;
  decltype(curl_multi_init)* multiInit = nullptr;
  decltype(curl_multi_cleanup)* multiCleanup = nullptr;
  decltype(curl_multi_add_handle)* multiAddHandle = nullptr;
  decltype(curl_multi_remove_handle)* multiRemoveHandle = nullptr;
  decltype(curl_multi_perform)* multiPerform = nullptr;
  decltype(curl_multi_info_read)* multiInfoRead = nullptr;
  decltype(curl_multi_poll)* multiPoll = nullptr;
  decltype(curl_multi_wakeup)* multiWakeup = nullptr;
};

HttpClient::ReplyFilter& replyFilter() {
  static HttpClient::ReplyFilter filter;
  return filter;
}

// Completions stay on the main thread; the worker only carries an id. Shared, so that a reply posted just before
// the client ends still finds its completion.
struct Completions {
  std::mutex lock;
  std::uint64_t lastId = 0;
  std::map<std::uint64_t, HttpCompletion> waiting;

  std::uint64_t add(HttpCompletion completion) {
    std::lock_guard guard(lock);
    waiting.emplace(++lastId, std::move(completion));
    return lastId;
  }
  void deliver(std::uint64_t id, const HttpResponse& response) {
    HttpCompletion completion;
    {
      std::lock_guard guard(lock);
      auto it = waiting.find(id);
      if (it == waiting.end()) return;
      completion = std::move(it->second);
      waiting.erase(it);
    }
    if (!completion) return;
    if (!replyFilter()) return completion(response);
    HttpResponse seen = response;
    replyFilter()(seen);
    completion(seen);
  }
};

struct Transfer {
  const Curl* curl = nullptr;
  std::uint64_t id = 0;
  HttpResponse response;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  char error[CURL_ERROR_SIZE] = {};

  ~Transfer() {
    if (easy) curl->easyCleanup(easy);
    if (headers) curl->slistFreeAll(headers);
  }
};

std::size_t collect(char* data, std::size_t size, std::size_t count, void* user) {
  auto* body = static_cast<std::vector<std::uint8_t>*>(user);
  body->insert(body->end(), data, data + size * count);
  return size * count;
}

void post(const std::shared_ptr<Completions>& completions, std::uint64_t id, HttpResponse response) {
  MainQueue::post([completions, id, response = std::move(response)] { completions->deliver(id, response); });
}

}  // namespace

struct HttpClient::State {
  enum class Transport { Unloaded, Ready, None };

  std::string curlFile;
  std::unique_ptr<Curl> curl;                  // once loaded
  std::future<std::unique_ptr<Curl>> loading;  // the library, when loaded ahead of the first request
  Transport transport = Transport::Unloaded;
  std::atomic<int> connectTimeout{30};
  std::atomic<int> transferTimeout{60};
  std::shared_ptr<Completions> completions = std::make_shared<Completions>();
  // Counts down only after the reply is posted, so that 0 never hides a reply on its way to the queue.
  std::atomic<std::size_t> inFlight{0};

  CURLM* multi = nullptr;
  std::mutex lock;
  std::deque<std::unique_ptr<Transfer>> queued;
  bool stopping = false;
  std::thread worker;

  // Worker thread: its own transfers, by easy handle.
  std::map<CURL*, std::unique_ptr<Transfer>> running;

  // Loads libcurl and starts the worker on the first request; false, and every request failing, without it.
  bool ensureTransport() {
    if (transport != Transport::Unloaded) return transport == Transport::Ready;
    transport = Transport::None;
    auto loaded = loading.valid() ? loading.get() : std::make_unique<Curl>(curlFile);
    if (!loaded->library.ok()) {
      logf("no HTTP (%s); requests fail", loaded->library.error().c_str());
      return false;
    }
    static std::once_flag initialised;
    std::call_once(initialised, [&loaded] { loaded->globalInit(CURL_GLOBAL_DEFAULT); });
    multi = loaded->multiInit();
    if (!multi) {
      logf("no HTTP (cannot start libcurl); requests fail");
      return false;
    }
    curl = std::move(loaded);
    transport = Transport::Ready;
    worker = std::thread([this] { run(); });
    return true;
  }

  void start(std::unique_ptr<Transfer> transfer) {
    const HttpRequest& request = transfer->response.request;
    transfer->curl = curl.get();
    CURL* easy = curl->easyInit();
    if (!easy) return finish(std::move(transfer), CURLE_FAILED_INIT);
    transfer->easy = easy;
    curl->easySetopt(easy, CURLOPT_URL, request.url.c_str());
    // Also refuses redirects to anything else, such as file://.
    curl->easySetopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl->easySetopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl->easySetopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl->easySetopt(easy, CURLOPT_CONNECTTIMEOUT, static_cast<long>(connectTimeout.load()));
    curl->easySetopt(easy, CURLOPT_TIMEOUT, static_cast<long>(transferTimeout.load()));
    curl->easySetopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
    curl->easySetopt(easy, CURLOPT_WRITEFUNCTION, collect);
    curl->easySetopt(easy, CURLOPT_WRITEDATA, &transfer->response.body);
    bool expectGiven = false;
    for (const auto& line : request.headers) {
      transfer->headers = curl->slistAppend(transfer->headers, line.c_str());
      expectGiven = expectGiven || startsWithNoCase(line, "expect:");
    }
    // curl would ask a larger POST to wait for "100 Continue", which small servers never send: a second lost each.
    if (request.method == HttpRequest::Method::Post && !expectGiven) {
      transfer->headers = curl->slistAppend(transfer->headers, "Expect:");
    }
    curl->easySetopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    if (request.method == HttpRequest::Method::Post) {
      curl->easySetopt(easy, CURLOPT_POST, 1L);
      curl->easySetopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
      curl->easySetopt(easy, CURLOPT_POSTFIELDS, request.body.data());
    } else {
      curl->easySetopt(easy, CURLOPT_HTTPGET, 1L);
    }
    if (curl->multiAddHandle(multi, easy) != CURLM_OK) return finish(std::move(transfer), CURLE_FAILED_INIT);
    running.emplace(easy, std::move(transfer));
  }

  void finish(std::unique_ptr<Transfer> transfer, CURLcode result) {
    HttpResponse& response = transfer->response;
    if (transfer->easy) curl->easyGetinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &response.status);
    if (result != CURLE_OK) {
      response.error = transfer->error[0] ? transfer->error : curl->easyStrerror(result);
    } else if (response.status != 200) {
      response.error = "HTTP status " + std::to_string(response.status);
    }
    response.succeeded = result == CURLE_OK && response.status == 200;
    post(completions, transfer->id, std::move(response));
    --inFlight;
  }

  void run() {
    while (true) {
      {
        std::unique_lock guard(lock);
        if (stopping) break;
        while (!queued.empty()) {
          auto transfer = std::move(queued.front());
          queued.pop_front();
          guard.unlock();
          start(std::move(transfer));
          guard.lock();
        }
      }
      int active = 0;
      curl->multiPerform(multi, &active);
      int left = 0;
      while (CURLMsg* message = curl->multiInfoRead(multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        CURL* easy = message->easy_handle;
        CURLcode result = message->data.result;
        curl->multiRemoveHandle(multi, easy);
        auto it = running.find(easy);
        if (it == running.end()) continue;
        auto transfer = std::move(it->second);
        running.erase(it);
        finish(std::move(transfer), result);
      }
      // Woken early by `send` and by the destructor.
      curl->multiPoll(multi, nullptr, 0, 1000, nullptr);
    }
    for (auto& [easy, transfer] : running) curl->multiRemoveHandle(multi, easy);
    inFlight -= running.size();
    running.clear();
  }
};

HttpClient& HttpClient::shared() {
  static HttpClient client;
  return client;
}

const char* const HttpClient::kCurlLibrary = "libcurl.so.4";

HttpClient::HttpClient(std::string curlLibrary) : state_(std::make_unique<State>()) {
  state_->curlFile = std::move(curlLibrary);
}

HttpClient::~HttpClient() {
  if (state_->transport != State::Transport::Ready) return;
  {
    std::lock_guard guard(state_->lock);
    state_->stopping = true;
  }
  state_->curl->multiWakeup(state_->multi);
  state_->worker.join();
  state_->inFlight -= state_->queued.size();
  state_->queued.clear();
  state_->curl->multiCleanup(state_->multi);
}

void HttpClient::setReplyFilter(ReplyFilter filter) { replyFilter() = std::move(filter); }

void HttpClient::send(HttpRequest request, HttpCompletion completion) {
  auto transfer = std::make_unique<Transfer>();
  transfer->id = state_->completions->add(std::move(completion));
  transfer->response.request = std::move(request);
  // These fail without a transfer, but still through the main queue, as every reply comes.
  if (!isWebUrl(transfer->response.request.url)) {
    transfer->response.error = "not an http or https URL";
    post(state_->completions, transfer->id, std::move(transfer->response));
    return;
  }
  if (!state_->ensureTransport()) {
    transfer->response.error = "HTTP is not available on this machine";
    post(state_->completions, transfer->id, std::move(transfer->response));
    return;
  }
  ++state_->inFlight;
  {
    std::lock_guard guard(state_->lock);
    state_->queued.push_back(std::move(transfer));
  }
  state_->curl->multiWakeup(state_->multi);
}

void HttpClient::loadTransportAhead() {
  if (state_->transport != State::Transport::Unloaded || state_->loading.valid()) return;
  // Nothing else touches this library until the first request takes it.
  state_->loading = loadAhead<Curl>(state_->curlFile);
}

std::size_t HttpClient::inFlight() const { return state_->inFlight; }

void HttpClient::setConnectTimeout(int seconds) { state_->connectTimeout = seconds; }
int HttpClient::connectTimeout() const { return state_->connectTimeout; }
void HttpClient::setTransferTimeout(int seconds) { state_->transferTimeout = seconds; }
int HttpClient::transferTimeout() const { return state_->transferTimeout; }

}  // namespace engine
