#include "engine/network/HttpClient.h"

#include <curl/curl.h>

#include <atomic>
#include <cctype>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "engine/base/MainQueue.h"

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
  std::uint64_t id = 0;
  HttpResponse response;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  char error[CURL_ERROR_SIZE] = {};

  ~Transfer() {
    if (easy) curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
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

  void start(std::unique_ptr<Transfer> transfer) {
    const HttpRequest& request = transfer->response.request;
    CURL* easy = curl_easy_init();
    if (!easy) return finish(std::move(transfer), CURLE_FAILED_INIT);
    transfer->easy = easy;
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    // Also refuses redirects to anything else, such as file://.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, static_cast<long>(connectTimeout.load()));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(transferTimeout.load()));
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer->response.body);
    bool expectGiven = false;
    for (const auto& line : request.headers) {
      transfer->headers = curl_slist_append(transfer->headers, line.c_str());
      expectGiven = expectGiven || startsWithNoCase(line, "expect:");
    }
    // curl would ask a larger POST to wait for "100 Continue", which small servers never send: a second lost each.
    if (request.method == HttpRequest::Method::Post && !expectGiven) {
      transfer->headers = curl_slist_append(transfer->headers, "Expect:");
    }
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    if (request.method == HttpRequest::Method::Post) {
      curl_easy_setopt(easy, CURLOPT_POST, 1L);
      curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
      curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
    } else {
      curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    }
    if (curl_multi_add_handle(multi, easy) != CURLM_OK) return finish(std::move(transfer), CURLE_FAILED_INIT);
    running.emplace(easy, std::move(transfer));
  }

  void finish(std::unique_ptr<Transfer> transfer, CURLcode result) {
    HttpResponse& response = transfer->response;
    if (transfer->easy) curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &response.status);
    if (result != CURLE_OK) {
      response.error = transfer->error[0] ? transfer->error : curl_easy_strerror(result);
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
      curl_multi_perform(multi, &active);
      int left = 0;
      while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        CURL* easy = message->easy_handle;
        CURLcode result = message->data.result;
        curl_multi_remove_handle(multi, easy);
        auto it = running.find(easy);
        if (it == running.end()) continue;
        auto transfer = std::move(it->second);
        running.erase(it);
        finish(std::move(transfer), result);
      }
      // Woken early by `send` and by the destructor.
      curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    for (auto& [easy, transfer] : running) curl_multi_remove_handle(multi, easy);
    inFlight -= running.size();
    running.clear();
  }
};

HttpClient& HttpClient::shared() {
  static HttpClient client;
  return client;
}

HttpClient::HttpClient() : state_(std::make_unique<State>()) {
  static std::once_flag initialised;
  std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  state_->multi = curl_multi_init();
  state_->worker = std::thread([state = state_.get()] { state->run(); });
}

HttpClient::~HttpClient() {
  {
    std::lock_guard guard(state_->lock);
    state_->stopping = true;
  }
  curl_multi_wakeup(state_->multi);
  state_->worker.join();
  state_->inFlight -= state_->queued.size();
  state_->queued.clear();
  curl_multi_cleanup(state_->multi);
}

void HttpClient::setReplyFilter(ReplyFilter filter) { replyFilter() = std::move(filter); }

void HttpClient::send(HttpRequest request, HttpCompletion completion) {
  auto transfer = std::make_unique<Transfer>();
  transfer->id = state_->completions->add(std::move(completion));
  transfer->response.request = std::move(request);
  if (!isWebUrl(transfer->response.request.url)) {
    // Fails without a transfer, but still through the main queue, as every reply comes.
    transfer->response.error = "not an http or https URL";
    post(state_->completions, transfer->id, std::move(transfer->response));
    return;
  }
  ++state_->inFlight;
  {
    std::lock_guard guard(state_->lock);
    state_->queued.push_back(std::move(transfer));
  }
  curl_multi_wakeup(state_->multi);
}

std::size_t HttpClient::inFlight() const { return state_->inFlight; }

void HttpClient::setConnectTimeout(int seconds) { state_->connectTimeout = seconds; }
int HttpClient::connectTimeout() const { return state_->connectTimeout; }
void HttpClient::setTransferTimeout(int seconds) { state_->transferTimeout = seconds; }
int HttpClient::transferTimeout() const { return state_->transferTimeout; }

}  // namespace engine
