#include "tests/support/BullRoom.h"

#include <random>
#include <span>

#include "core/model/RQ_ZJHModel.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"
#include "hall/login/LoginFlow.h"
#include "hall/login/RoomLogin.h"
#include "net/hosts/RQ_NetWorkDataManager.h"
#include "net/socket/CCTcpClient.h"
#include "rooms/hundred/HundredDialogs.h"
#include "rooms/hundred/RQ_AllKillBanker.h"
#include "rooms/hundred/RQ_AllKillTrend.h"
#include "rooms/hundred/RQ_BRZjhRoom.h"
#include "rooms/hundred/RQ_LhdRoom.h"
#include "rooms/hundred/RQ_PkRoom.h"
#include "rooms/hundred/RQ_PkRoomAction.h"
#include "tests/support/Failure.h"
#include "tests/support/Nodes.h"
#include "tests/support/Player.h"

namespace harness {
namespace {

constexpr int kBullVenue = 60;
constexpr int kDragonTigerVenue = 61;
constexpr int kRedBlackVenue = 62;
constexpr double kLoginPatience = 10;
constexpr double kEntryPatience = 10;
constexpr double kRoundPatience = 60;
constexpr double kStep = 0.1;

RQ_ZJHModel* model() { return RQ_ZJHModel::getInstance(); }

engine::Widget* tappable(engine::Scene* scene, const std::string& name) {
  auto* w = scene ? engine::findWidgetByName(scene, name) : nullptr;
  return w && w->isVisibleInTree() && w->isTouchEnabled() ? w : nullptr;
}

void press(Player& player, engine::Widget* w) {
  const engine::Rect box = worldBox(w);
  player.tap(box.midX(), box.midY());
}

/// One hundred-player room: its name, how the loader opens it, and its scene's layer.
struct RoomEntry {
  const char* name;
  int roomType;
  int venue;
  hundred::HundredRoom* (*find)(engine::Scene*);
  const char* area;                          // the name of an area's widget, before its number
  engine::Scene* (*scene)() = nullptr;       // a room that no table loader opens: put up on a connection of its own
  std::span<const char* const> areaNames{};  // the areas' widgets where they are not numbered
};

const RoomEntry kBull{"bull", RoomType::HundredBull, kBullVenue,
                      [](engine::Scene* s) -> hundred::HundredRoom* { return childOf<RQ_BRZjhRoom>(s); }, "quyu"};
const RoomEntry kDragonTiger{"dragon-tiger", RoomType::RedBlack, kDragonTigerVenue,
                             [](engine::Scene* s) -> hundred::HundredRoom* { return childOf<RQ_LhdRoom>(s); }, "bet"};
const RoomEntry kRedBlack{"red-black",
                          0,
                          kRedBlackVenue,
                          [](engine::Scene* s) -> hundred::HundredRoom* { return childOf<RQ_PkRoom>(s); },
                          "",
                          &RQ_PkRoom::scene,
                          RQ_PkRoomAction::kAreas};

/// What a table loader for the room would do: the room connection to the venue's first host, and the scene, which
/// logs in once the connection reports it is up.
void putUpRoom(const RoomEntry& entry) {
  constexpr int kFrontHost = 0;
  RQ_NetWorkDataManager* hosts = RQ_NetWorkDataManager::getInstance();
  CCTcpClient* room = CCTcpClient::getInstance();
  room->set_host_port(hosts->chooseBestTcpIpConn(entry.venue, kFrontHost), hosts->chooseBestTcpPortConn(entry.venue));
  room->connect();
  engine::Director::getInstance()->replaceScene(entry.scene());
}

void openRoom(Player& player, const RoomEntry& entry) {
  if (entry.find(player.scene())) return;
  const std::string name = entry.name;
  player.open("first-scene");
  const bool loggedIn = player.harness().runUntil(
      [] { return !model()->skey.empty() && model()->uid != 0 && !login::loginChainRunning(); }, kLoginPatience);
  if (!loggedIn) throw Failure(name + ": the login did not end within 10 s");
  model()->venueId = entry.venue;
  entry.scene ? putUpRoom(entry) : login::openTableLoader(entry.roomType, entry.venue);
  if (!player.harness().runUntil([&] { return entry.find(player.scene()) != nullptr; }, kEntryPatience)) {
    throw Failure(name + ": no room scene 10 s after the table loader opened");
  }
  player.run(1);
}

/// A room dialog opened by the room's own code, after the room.
ScreenEntry roomDialog(const RoomEntry& entry, const std::string& dialog, int code, bool bar,
                       std::function<bool(engine::Scene*)> showing) {
  return {std::string(entry.name) + "-" + dialog, true,
          [&entry, code, bar](Player& player) {
            openRoom(player, entry);
            hundred::HundredRoom* room = entry.find(player.scene());
            bar ? room->actionCallback(code) : room->actionCallBack(code);
            player.run(0.6);
          },
          std::move(showing)};
}

std::vector<ScreenEntry> roomScreens(const RoomEntry& entry) {
  return {
      {entry.name, false, [&entry](Player& player) { openRoom(player, entry); },
       [&entry](engine::Scene* scene) { return entry.find(scene) != nullptr; }},
      roomDialog(
          entry, "banker", 2, true,
          [](engine::Scene* s) { return childOf<RQ_AllKillBanker>(s, hundred::RoomDialogs::kBankerTag) != nullptr; }),
      roomDialog(entry, "trend", 3, true,
                 [](engine::Scene* s) { return childOf<RQ_AllKillTrend>(s, RQ_AllKillTrend::kTag) != nullptr; }),
      roomDialog(entry, "jackpot", 10, true,
                 [](engine::Scene* s) { return s && s->getChildByTag(RQ_AllKillReward::kTag) != nullptr; }),
      roomDialog(entry, "winners", 18, false,
                 [](engine::Scene* s) { return s && s->getChildByTag(RQ_WinMoneyRank::kTag) != nullptr; }),
      roomDialog(entry, "bet-reward", 11, false,
                 [](engine::Scene* s) { return s && s->getChildByTag(RQ_AllkillBetReward::kTag) != nullptr; }),
  };
}

/// Rounds with a few bets by touch on random areas of the room.
GameEntry roomGame(const RoomEntry& entry) {
  return {entry.name, [&entry](Player& player, int rounds) {
            const std::string name = entry.name;
            std::mt19937 random(static_cast<unsigned>(player.harness().options().seed));
            auto room = [&](int round) {
              hundred::HundredRoom* found = entry.find(player.scene());
              if (!found) throw Failure("rounds: the " + name + " room was left in round " + std::to_string(round));
              return found;
            };
            for (int round = 1; round <= rounds; ++round) {
              const int ended = room(round)->roundsEnded();
              const int areas = room(round)->rules().areas;
              int bets = 0;
              // One of the two cheapest chips: the highest one the user can afford, which the room picks for him,
              // may be his whole gold, and rounds that lose it all would leave nothing for the money to be checked on.
              bool chipPicked = false;
              const int chip = std::uniform_int_distribution<int>(0, 1)(random);
              bool done = false;
              for (double waited = 0; waited < kRoundPatience && !done; waited += kStep) {
                done = room(round)->roundsEnded() > ended;
                const auto& flags = room(round)->round();
                if (!done && flags.bettingOpen && flags.resultShown && !chipPicked) {
                  // The rooms number their chips from 0 or from 1. No area is pressed before the chip is.
                  const int cheapest = findVisible(player.scene(), "chouma0") ? 0 : 1;
                  if (engine::Widget* w = tappable(player.scene(), "chouma" + std::to_string(cheapest + chip))) {
                    press(player, w);
                    chipPicked = true;
                  }
                } else if (!done && chipPicked && flags.bettingOpen && flags.resultShown && bets < 3 &&
                           std::uniform_int_distribution<int>(0, 9)(random) == 0) {
                  const int area = std::uniform_int_distribution<int>(0, areas - 1)(random);
                  const std::string widget = entry.areaNames.empty() ? entry.area + std::to_string(area)
                                                                     : entry.areaNames[static_cast<std::size_t>(area)];
                  if (engine::Widget* w = tappable(player.scene(), widget)) {
                    press(player, w);
                    ++bets;
                  }
                }
                player.run(kStep);
              }
              if (!done) throw Failure("rounds: round " + std::to_string(round) + " did not end within 60 s");
            }
          }};
}

}  // namespace

RQ_BRZjhRoom* bullRoom(engine::Scene* scene) { return childOf<RQ_BRZjhRoom>(scene); }
RQ_LhdRoom* dragonTigerRoom(engine::Scene* scene) { return childOf<RQ_LhdRoom>(scene); }
void openBullRoom(Player& player) { openRoom(player, kBull); }
void openDragonTigerRoom(Player& player) { openRoom(player, kDragonTiger); }
RQ_PkRoom* redBlackRoom(engine::Scene* scene) { return childOf<RQ_PkRoom>(scene); }
void openRedBlackRoom(Player& player) { openRoom(player, kRedBlack); }
std::vector<ScreenEntry> redBlackScreens() { return {roomScreens(kRedBlack).front()}; }
GameEntry redBlackGame() { return roomGame(kRedBlack); }
std::vector<ScreenEntry> bullScreens() { return roomScreens(kBull); }
// The dragon-tiger dialogs have rows of their own, opened over their views.
// The room keeps its jackpot button hidden; its own code still opens the window with the server's reply.
std::vector<ScreenEntry> dragonTigerScreens() {
  return {roomScreens(kDragonTiger).front(), roomDialog(kDragonTiger, "jackpot", 9, true, [](engine::Scene* s) {
            return s && s->getChildByTag(RQ_LhdReward::kTag) != nullptr;
          })};
}
GameEntry bullGame() { return roomGame(kBull); }
GameEntry dragonTigerGame() { return roomGame(kDragonTiger); }

}  // namespace harness
