#include "tests/support/BullRoom.h"

#include <random>

#include "core/model/RQ_ZJHModel.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"
#include "hall/login/LoginFlow.h"
#include "hall/login/RoomLogin.h"
#include "rooms/hundred/HundredDialogs.h"
#include "rooms/hundred/RQ_AllKillBanker.h"
#include "rooms/hundred/RQ_AllKillTrend.h"
#include "rooms/hundred/RQ_BRZjhRoom.h"
#include "tests/support/Failure.h"
#include "tests/support/Nodes.h"
#include "tests/support/Player.h"

namespace harness {
namespace {

constexpr int kBullVenue = 60;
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

template <class T>
bool onScene(engine::Scene* scene, int tag) {
  return scene && dynamic_cast<T*>(scene->getChildByTag(tag)) != nullptr;
}

/// A room dialog opened by the room's own code, after the room.
ScreenEntry roomDialog(std::string name, int code, bool bar, std::function<bool(engine::Scene*)> showing) {
  return {std::move(name), true,
          [code, bar](Player& player) {
            openBullRoom(player);
            RQ_BRZjhRoom* room = bullRoom(player.scene());
            bar ? room->actionCallback(code) : room->actionCallBack(code);
            player.run(0.6);
          },
          std::move(showing)};
}

}  // namespace

RQ_BRZjhRoom* bullRoom(engine::Scene* scene) {
  if (!scene) return nullptr;
  for (engine::Node* child : scene->getChildren()) {
    if (auto* room = dynamic_cast<RQ_BRZjhRoom*>(child)) return room;
  }
  return nullptr;
}

void openBullRoom(Player& player) {
  if (bullRoom(player.scene())) return;
  player.open("first-scene");
  const bool loggedIn = player.harness().runUntil(
      [] { return !model()->skey.empty() && model()->uid != 0 && !login::loginChainRunning(); }, kLoginPatience);
  if (!loggedIn) throw Failure("bull: the login did not end within 10 s");
  model()->venueId = kBullVenue;
  login::openTableLoader(login::kRoomHundredBull, kBullVenue);
  if (!player.harness().runUntil([&] { return bullRoom(player.scene()) != nullptr; }, kEntryPatience)) {
    throw Failure("bull: no room scene 10 s after the table loader opened");
  }
  player.run(1);
}

std::vector<ScreenEntry> bullScreens() {
  return {
      {"bull", false, [](Player& player) { openBullRoom(player); },
       [](engine::Scene* scene) { return bullRoom(scene) != nullptr; }},
      roomDialog("bull-banker", 2, true,
                 [](engine::Scene* s) { return onScene<RQ_AllKillBanker>(s, RQ_BRZjhRoom::kBankerDialogTag); }),
      roomDialog("bull-trend", 3, true,
                 [](engine::Scene* s) { return onScene<RQ_AllKillTrend>(s, RQ_AllKillTrend::kTag); }),
      roomDialog("bull-jackpot", 10, true,
                 [](engine::Scene* s) { return s && s->getChildByTag(RQ_AllKillReward::kTag) != nullptr; }),
      roomDialog("bull-winners", 18, false,
                 [](engine::Scene* s) { return s && s->getChildByTag(RQ_WinMoneyRank::kTag) != nullptr; }),
      roomDialog("bull-bet-reward", 11, false,
                 [](engine::Scene* s) { return s && s->getChildByTag(RQ_AllkillBetReward::kTag) != nullptr; }),
  };
}

GameEntry bullGame() {
  return {"bull", [](Player& player, int rounds) {
            std::mt19937 random(static_cast<unsigned>(player.harness().options().seed));
            for (int round = 1; round <= rounds; ++round) {
              RQ_BRZjhRoom* room = bullRoom(player.scene());
              if (!room) throw Failure("rounds: the bull room was left in round " + std::to_string(round));
              const int ended = room->roundsEnded();
              int bets = 0;
              bool done = false;
              for (double waited = 0; waited < kRoundPatience && !done; waited += kStep) {
                room = bullRoom(player.scene());
                if (!room) throw Failure("rounds: the bull room was left in round " + std::to_string(round));
                done = room->roundsEnded() > ended;
                const auto& flags = room->round();
                if (!done && flags.bettingOpen && flags.resultShown && bets < 3 &&
                    std::uniform_int_distribution<int>(0, 9)(random) == 0) {
                  const int area = std::uniform_int_distribution<int>(0, 3)(random);
                  if (engine::Widget* w = tappable(player.scene(), "quyu" + std::to_string(area))) {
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

}  // namespace harness
