// The HTTP fuzzer: it answers the API in the server's place. An input names the screen or dialog to open
// ({"open": NAME}) and the replies to give ({"code": REQUEST, "reply": VALUE}, or "text" for a body that is no
// JSON); each stands in for the next real reply to that request while the screen opens, so the window that asked
// reads it, and the replies that no request took are then handed to the model as if they had come unasked. Frames
// pass between them.
//
// With CARDHALL_FUZZ_RECORD=FOLDER the program instead opens every screen of the hall's services (or those of
// CARDHALL_FUZZ_SCREENS) against the practice server and writes, one seed a screen, the replies it received.

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "core/model/ReplyCodes.h"
#include "engine/base/Json.h"
#include "engine/network/HttpClient.h"
#include "hall/login/LoginFlow.h"
#include "net/http/HttpLinks.h"
#include "tests/fuzz/World.h"
#include "tests/support/Player.h"
#include "tests/support/Registry.h"

namespace {

/// The rooms have fuzzers of their own, and the hundred-player ones are left out.
bool isRoomScreen(const std::string& name) {
  static const char* const kRooms[] = {"zjh", "niuniu", "crazy-niuniu", "ppl", "bull"};
  for (const char* room : kRooms) {
    if (name == room) return true;
  }
  return false;
}

int requestCode(const std::string& tag) {
  int code = 0;
  for (char c : tag) {
    if (c < '0' || c > '9' || code > kFirstRequestCode + kRequestCodes) return 0;
    code = code * 10 + (c - '0');
  }
  return isRequestCode(code) ? code : 0;
}

std::vector<std::uint8_t> bytesOf(const std::string& text) { return {text.begin(), text.end()}; }

const fuzz::Vocabulary& vocabulary() {
  static const fuzz::Vocabulary words = [] {
    fuzz::Vocabulary made;
    for (int code = kFirstRequestCode; code < kFirstRequestCode + kRequestCodes; ++code) made.commands.push_back(code);
    made.commandMember = "code";
    made.members = {"ret", "desc", "data", "list", "money", "status", "id", "name"};
    return made;
  }();
  return words;
}

/// The screens that CARDHALL_FUZZ_SCREENS names, comma-separated; all when it is not set. A screen or two may leave
/// the world where another cannot open (a logout, say), so a recording takes a process a screen.
bool chosen(const std::string& name) {
  const char* list = std::getenv("CARDHALL_FUZZ_SCREENS");
  if (!list || !*list) return true;
  const std::string wanted = "," + std::string(list) + ",";
  return wanted.find("," + name + ",") != std::string::npos;
}

void record(const std::filesystem::path& folder) {
  std::vector<std::string> lines;
  engine::HttpClient::setReplyFilter([&](engine::HttpResponse& response) {
    const int code = requestCode(response.request.tag);
    if (!code || !response.succeeded) return;
    Json::Value line(Json::objectValue);
    line["code"] = code;
    if (std::optional<Json::Value> reply = engine::parseJson(response.text())) {
      line["reply"] = *reply;
    } else {
      line["text"] = std::string(response.text());
    }
    lines.push_back(fuzz::lineOf(line));
  });
  // The login's replies make a seed of their own; every other screen's are those after the login, which a fuzzing
  // run has done once.
  auto seedOf = [&](const std::string& screen, const std::string& name) {
    lines.clear();
    Json::Value open(Json::objectValue);
    open["open"] = screen;
    lines.push_back(fuzz::lineOf(open));
    if (!fuzz::showing(screen)) return 0;
    fuzz::frames(60);
    return lines.size() > 1 ? fuzz::writeSeeds(folder, "http-" + name, lines, lines.size()) : 0;
  };
  int seeds = chosen("login") ? seedOf("hall", "login") : 0;
  fuzz::showing("hall");
  for (const harness::ScreenEntry& entry : harness::screenTable()) {
    if (!isRoomScreen(entry.name) && chosen(entry.name)) seeds += seedOf(entry.name, entry.name);
  }
  engine::HttpClient::setReplyFilter({});
  std::fprintf(stderr, "fuzz: %d seeds\n", seeds);
  std::fflush(nullptr);
  std::_Exit(0);  // the world runs on: no destructor may meet its threads
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (const std::filesystem::path folder = fuzz::recordFolder(); !folder.empty()) record(folder);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string screen;
  std::vector<fuzz::Line> script = fuzz::readScript({reinterpret_cast<const char*>(data), size});
  std::map<int, std::deque<std::string>> replies;
  for (const fuzz::Line& line : script) {
    if (line.kind != fuzz::Line::Kind::Message) continue;
    const engine::JsonView message(line.message);
    if (message.has("open")) {
      screen = message["open"].asString();
      continue;
    }
    const int code = message["code"].asInt();
    if (!isRequestCode(code)) continue;
    replies[code].push_back(message.has("text") ? message["text"].asString() : fuzz::lineOf(message["reply"].value()));
  }
  engine::HttpClient::setReplyFilter([&](engine::HttpResponse& response) {
    auto waiting = replies.find(requestCode(response.request.tag));
    if (waiting == replies.end() || waiting->second.empty()) return;
    response.succeeded = true;
    response.status = 200;
    response.error.clear();
    response.body = bytesOf(waiting->second.front());
    waiting->second.pop_front();
  });
  const harness::ScreenEntry* entry = harness::findScreen(screen);
  if (entry && !isRoomScreen(entry->name)) {
    try {
      entry->open(fuzz::player());
    } catch (const std::exception& failure) {
      // A reply that keeps the screen from showing is what the input is about; the world goes on.
      std::fprintf(stderr, "fuzz: %s did not open: %s\n", screen.c_str(), failure.what());
    }
  }
  for (const fuzz::Line& line : script) {
    if (line.kind == fuzz::Line::Kind::Frames) fuzz::frames(line.frames);
  }
  for (auto& [code, bodies] : replies) {
    for (const std::string& body : bodies) {
      engine::HttpResponse response;
      response.request.tag = std::to_string(code);
      response.succeeded = true;
      response.status = 200;
      response.body = bytesOf(body);
      http_links::handReply(response);
      fuzz::frames(1);
    }
  }
  engine::HttpClient::setReplyFilter({});
  fuzz::frames(30);
  // An expired session's alert on the first scene waits for the user, and no later input could log in behind it.
  if (login::loginChainRunning()) fuzz::answerAlert();
  fuzz::endInput();
  return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
  return fuzz::mutateScript(data, size, maxSize, seed, vocabulary());
}
