// The socket fuzzers: each plays the server of one room, or of the loudspeaker or the lottery, with the real
// connection running beside it. Every line of an input is delivered as a received body through the client's own
// queue, so the room's pump reads, parses and dispatches it as it would a frame from the wire, and frames pass
// between the messages, so the actions and timers that a message starts run too. In a hundred-player room a line
// "tap CODE" opens one of the dialogs that its messages fill.
//
// With CARDHALL_FUZZ_RECORD=FOLDER the program instead plays a few real rounds against the practice server and
// writes what the server sent as seeds.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/base/Json.h"
#include "net/socket/CCTcpClient.h"
#include "net/socket/LotteryTcpClient.h"
#include "net/socket/MyTcpClient.h"
#include "rooms/hundred/BullCommands.h"
#include "rooms/hundred/DragonTigerCommands.h"
#include "rooms/hundred/HundredRoom.h"
#include "rooms/hundred/RedBlackCommands.h"
#include "tests/fuzz/World.h"
#include "tests/support/Player.h"
#include "tests/support/Registry.h"

namespace {

struct RoomTarget {
  const char* name;
  /// The row of the screen table that opens it.
  const char* screen;
  net::SocketClient* (*client)();
  /// The client's name, as its tap gives it.
  const char* clientName;
  /// The commands of its handlers, as the dispatch reads them.
  std::vector<int> commands;
  /// Members its handlers read beyond those that every room's do.
  std::vector<std::string> members = {};
};

net::SocketClient* roomClient() { return CCTcpClient::getInstance(); }
net::SocketClient* lotteryClient() { return LotteryTcpClient::getInstance(); }
net::SocketClient* loudspeakerClient() { return MyTcpClient::getInstance(); }

const std::vector<int> kZjhCommands = {-1,   4001, 4002, 4004, 4006, 4009, 4010, 4011, 4012, 4013, 4014,
                                       4015, 4016, 4017, 4021, 5001, 5002, 5004, 5005, 5008, 5010, 5016};
const std::vector<int> kNiuNiuCommands = {-1,   4001, 4004, 4006, 4009, 4015, 4016, 4017, 4021, 4027, 4028, 4030, 4031,
                                          4032, 4034, 4035, 4039, 4040, 4042, 4044, 4045, 4046, 4062, 4063, 4071};
const std::vector<int> kPplCommands = {-1,   8002, 8003, 8004, 8006, 8007, 8008, 8010, 8011, 8013,
                                       8015, 8016, 8018, 8019, 8021, 8023, 8024, 8026, 8028};
const std::vector<int> kLotteryCommands = {-1,    10001, 10002, 10004, 10005, 10006, 10008,
                                           10010, 10011, 10013, 10015, 10017, 10039};
const std::vector<int> kLoudspeakerCommands = {-1, 4002, 4003, 4004, 4006, 8001, 8010, 8011, 8802, 8803};

/// The numbers of a hundred-player room's table of messages, both ways: a client's own request coming back is
/// hostile input too.
template <std::size_t N>
std::vector<int> numbersOf(const hundred::Command (&table)[N]) {
  std::vector<int> numbers;
  for (const hundred::Command& each : table) numbers.push_back(each.cmd);
  return numbers;
}

const std::vector<std::string> kHundredMembers = {"res",         "hasmoney", "winmoney",     "cardtype",
                                                  "cardinfos",   "betinfos", "seatbetinfos", "bankerinfo",
                                                  "bankermoney", "ret",      "id",           "flag"};

const RoomTarget kTargets[] = {
    {"zjh", "zjh", roomClient, "room", kZjhCommands},
    {"niuniu", "niuniu", roomClient, "room", kNiuNiuCommands},
    {"crazy-niuniu", "crazy-niuniu", roomClient, "room", kNiuNiuCommands},
    {"ppl", "ppl", roomClient, "room", kPplCommands},
    {"lottery", "lottery", lotteryClient, "lottery", kLotteryCommands},
    {"loudspeaker", "world-talk", loudspeakerClient, "loudspeaker", kLoudspeakerCommands},
    {"bull", "bull", roomClient, "room", numbersOf(hundred::bull::kCommands), kHundredMembers},
    {"dragon-tiger", "dragon-tiger", roomClient, "room", numbersOf(hundred::dragon_tiger::kCommands), kHundredMembers},
    {"red-black", "red-black", roomClient, "room", numbersOf(hundred::red_black::kCommands), kHundredMembers},
};

constexpr long kLongestGap = 10;

const RoomTarget& target() {
  static const RoomTarget* chosen = [] {
    for (const RoomTarget& each : kTargets) {
      if (std::string_view(each.name) == CARDHALL_FUZZ_TARGET) return &each;
    }
    std::fprintf(stderr, "fuzz: no room target %s\n", CARDHALL_FUZZ_TARGET);
    std::abort();
  }();
  return *chosen;
}

const fuzz::Vocabulary& vocabulary() {
  static const fuzz::Vocabulary words = [] {
    fuzz::Vocabulary made{.commands = target().commands, .members = {"uid", "seatid", "money", "cards", "state", "cd"}};
    made.members.insert(made.members.end(), target().members.begin(), target().members.end());
    return made;
  }();
  return words;
}

hundred::HundredRoom* hundredRoom(engine::Scene* scene) {
  if (!scene) return nullptr;
  for (engine::Node* child : scene->getChildren()) {
    if (auto* room = dynamic_cast<hundred::HundredRoom*>(child)) return room;
  }
  return nullptr;
}

/// The bar buttons of a hundred-player room whose dialogs its messages fill: the trend, the banker list and the
/// jackpot. A line "tap CODE" presses one, so that the replies find their dialog open; other codes are let be, for
/// the user's other buttons lead away from the room's messages.
std::vector<int> listButtons(const hundred::HundredRoom& room) {
  const hundred::BarCodes& codes = room.rules().codes;
  std::vector<int> buttons;
  for (int code : {codes.trend, codes.applyBank, codes.jackpot}) {
    if (code != 0) buttons.push_back(code);
  }
  return buttons;
}

constexpr std::string_view kTap = "tap ";

std::optional<int> tapped(const std::string& line) {
  if (!line.starts_with(kTap)) return std::nullopt;
  int code = 0;
  const char* end = line.data() + line.size();
  auto [stop, error] = std::from_chars(line.data() + kTap.size(), end, code);
  if (error != std::errc() || stop != end) return std::nullopt;
  return code;
}

void tap(int code) {
  hundred::HundredRoom* room = hundredRoom(fuzz::player().scene());
  if (!room) return;
  const std::vector<int> buttons = listButtons(*room);
  if (std::ranges::find(buttons, code) != buttons.end()) room->actionCallback(code);
}

/// A hundred-player room that shows but no longer reads its messages: each later input would only be queued, unread
/// and unbounded, so the world is stuck.
void demandReading() {
  const hundred::HundredRoom* room = hundredRoom(fuzz::player().scene());
  if (!room || room->isScheduled(&hundred::HundredRoom::updateGame)) return;
  std::fprintf(stderr, "fuzz: the room reads no messages\n");
  std::abort();
}

/// A hundred-player room asks for its lists only when the user opens them: the recording opens each, and writes the
/// taps before the replies.
void askForLists(harness::Player& me, std::vector<std::string>& lines) {
  hundred::HundredRoom* room = hundredRoom(me.scene());
  if (!room) return;
  for (int code : listButtons(*room)) {
    lines.push_back(std::string(kTap) + std::to_string(code));
    room->actionCallback(code);
    me.run(2);
  }
}

/// Plays real rounds (or, for the loudspeaker, a minute in the world talk) and writes what
/// the server sent, one seed for every few messages, with the frames between them.
void record(const std::filesystem::path& folder) {
  const RoomTarget& room = target();
  std::vector<std::string> lines;
  double last = engine::Clock::seconds();
  net::SocketClient::setTap([&](const char* client, const std::string& plain) {
    if (std::string_view(client) != room.clientName) return;
    std::optional<Json::Value> message = engine::parseJson(plain);
    if (!message) return;
    // The time since the last message, as frames, at most a sixth of a second of them: longer waits would slow the
    // fuzzing for little, and an input may still ask for more.
    const double now = engine::Clock::seconds();
    const long gap = std::lround((now - last) / harness::Harness::kFrame);
    if (!lines.empty() && gap > 1) lines.push_back(std::to_string(std::min(gap, kLongestGap)));
    last = now;
    lines.push_back(fuzz::lineOf(*message));
  });
  harness::Player& me = fuzz::player();
  if (!fuzz::showing(room.screen)) std::exit(1);
  if (const harness::GameEntry* game = harness::findGame(room.screen)) {
    game->play(me, 3);
    askForLists(me, lines);
  } else {
    me.run(60);
  }
  net::SocketClient::setTap({});
  const int seeds = fuzz::writeSeeds(folder, room.name, lines, 16);
  std::fprintf(stderr, "fuzz: %zu messages in %d seeds\n", lines.size(), seeds);
  std::fflush(nullptr);
  std::_Exit(0);  // the world runs on: no destructor may meet its threads
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (const std::filesystem::path folder = fuzz::recordFolder(); !folder.empty()) record(folder);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const RoomTarget& room = target();
  if (!fuzz::showing(room.screen)) return 0;
  demandReading();
  net::SocketClient* client = room.client();
  for (const fuzz::Line& line : fuzz::readScript({reinterpret_cast<const char*>(data), size})) {
    if (line.kind == fuzz::Line::Kind::Frames) {
      fuzz::frames(line.frames);
      continue;
    }
    if (const std::optional<int> code = tapped(line.text)) {
      tap(*code);
      fuzz::frames(1);
      continue;
    }
    client->receive(line.text);
    fuzz::frames(1);
  }
  fuzz::frames(2);
  fuzz::answerAlert();
  fuzz::endInput();
  return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
  return fuzz::mutateScript(data, size, maxSize, seed, vocabulary());
}
