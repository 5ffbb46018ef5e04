/*
 * Plays the lottery and PPL games through taps and drags, and supplies the screen rows that bring
 * up their windows. The lottery window opens over a running hall through the hall's own handler,
 * while PPL needs a finished login and a connected client before its room replaces the scene. Both
 * games poll: a step finds the window or room anew, acts on what it shows, then lets the harness
 * run, so no pointer to either is kept from one step to the next. A wait that runs out throws
 * Failure with the round or stage it was in.
 */
#include "tests/support/SideGames.h"

#include <random>
#include <string>
#include <vector>

#include "RQ_MyGUI/base/PopUps.h"
#include "core/model/RQ_ZJHModel.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"
#include "hall/lobby/HallBase.h"
#include "hall/login/LoginFlow.h"
#include "net/hosts/RQ_NetWorkDataManager.h"
#include "net/socket/CCTcpClient.h"
#include "sidegames/lottery/LotteryCommands.h"
#include "sidegames/lottery/LotteryPopUps.h"
#include "sidegames/lottery/RQ_LotteryDataManager.h"
#include "sidegames/lottery/RQ_LotteryDialog.h"
#include "sidegames/ppl/RQ_PPLEnd.h"
#include "sidegames/ppl/RQ_PPLRoom.h"
#include "tests/support/Failure.h"
#include "tests/support/Nodes.h"
#include "tests/support/Openers.h"
#include "tests/support/Player.h"

namespace harness {
namespace {

// Waits are in seconds. The failure messages spell the same numbers out as text, so a change here
// needs a change there too.
constexpr double kConnectPatience = 10;
constexpr double kRoundPatience = 130;
// One look at the game per quarter second: a lottery round gets at most 130 / 0.25 = 520 looks.
constexpr double kStep = 0.25;

RQ_LotteryDataManager* lottery() { return RQ_LotteryDataManager::getInstance(); }

/// A widget of the window the player may press now.
engine::Widget* pressable(engine::Scene* scene, const std::string& name) {
  // Null covers four cases alike: no window, no widget of that name, hidden somewhere up its tree,
  // or touch switched off.
  RQ_LotteryDialog* window = lotteryWindow(scene);
  auto* widget = window ? engine::findWidgetByName(window->root(), name) : nullptr;
  return widget && widget->isVisibleInTree() && widget->isTouchEnabled() ? widget : nullptr;
}

// The result tells whether a tap was sent, not whether the game took it. The bet choices rely on
// this to fall through to the next option.
bool press(Player& player, const std::string& name) {
  engine::Widget* widget = pressable(player.scene(), name);
  if (!widget) return false;
  const engine::Rect box = worldBox(widget);
  player.tap(box.midX(), box.midY());
  return true;
}

// The bet button has the same name in each area, so the area is found first and the button is
// searched for only beneath it.
bool pressArea(Player& player, int area) {
  RQ_LotteryDialog* window = lotteryWindow(player.scene());
  engine::Widget* place = window ? engine::findWidgetByName(window->root(), "area" + std::to_string(area)) : nullptr;
  engine::Widget* button = place ? engine::findWidgetByName(place, "xiazhu_btn") : nullptr;
  if (!button || !button->isTouchEnabled()) return false;
  const engine::Rect box = worldBox(button);
  player.tap(box.midX(), box.midY());
  return true;
}

/// One betting phase as a careful player spends it.
void bet(Player& player, std::mt19937& random, int round) {
  // One throw serves two choices: 0 considers another chip, and 7 to 9 add a second area if the
  // round gets as far as a bet by hand.
  const int dice = std::uniform_int_distribution<int>(0, 9)(random);
  // A bigger chip only while it is a small part of his gold.
  RQ_LotteryDataManager* data = lottery();
  // The empty check also guards the remainder below, which would otherwise divide by zero.
  if (dice == 0 && !data->chipValues.empty()) {
    // The step wraps round: with four chips and index 3, the next one is chip 0.
    const int next = data->chipValues[(data->chipIndex + 1) % data->chipValues.size()];
    // The next chip may cost at most a twentieth of his gold, so a chip of 1,000 needs 20,000.
    if (next * 20 <= RQ_ZJHModel::getInstance()->money) press(player, "cur_select");
  }
  // Due in rounds 2, 7, 12 and so on. If the button cannot be pressed, the round goes on to the
  // choices below instead of being lost.
  if (round % 5 == 2 && press(player, "repeat_xiazhu")) return;
  // Due in rounds 3, 10, 17 and so on, and only while no auto-follow runs, since the same button
  // is pressed below to stop one.
  if (round % 7 == 3 && lottery()->autoFollowRounds == 0 && press(player, "auto_genzhu")) return;
  // While auto-follow has rounds left, no bet is placed by hand. One started in round 3 is left
  // alone in round 4 and pressed again in round 5.
  if (lottery()->autoFollowRounds > 0) {
    // Two rounds of auto-follow are enough to see it run.
    if (round % 7 == 5) press(player, "auto_genzhu");
    return;
  }
  // The first bet goes to areas 2 to 5, the second to any of 0 to 5, so both may land on the same
  // one. A button that is switched off just means no bet there.
  pressArea(player, std::uniform_int_distribution<int>(2, 5)(random));
  if (dice > 6) pressArea(player, std::uniform_int_distribution<int>(0, 5)(random));
}

}  // namespace

RQ_LotteryDialog* lotteryWindow(engine::Scene* scene) { return childOf<RQ_LotteryDialog>(scene); }

void openLotteryOverHall(Player& player) {
  lobby::HallBase* hall = lobby::HallBase::running();
  if (!hall) throw Failure("lottery: no hall to open it from");
  // The connection is started before the button is touched, and one that is already up is kept.
  if (!lottery()->connected) lottery()->startConnection();
  // The handler is called directly with the end of a touch and no sender, so the button need not
  // be in view.
  hall->touchShiShiCaiEvent(nullptr, lobby::HallBase::TouchType::Ended);
  if (!player.harness().runUntil([&] { return lotteryWindow(player.scene()) != nullptr; }, kConnectPatience))
    throw Failure("lottery: no window 10 s after the lottery button");
  // The table, the history and the record come back.
  player.run(1);
}

GameEntry lotteryGame() {
  return {"lottery", [](Player& player, int rounds) {
            // One generator serves all rounds, so the same seed gives the same sequence of throws.
            std::mt19937 random(static_cast<unsigned>(player.harness().options().seed));
            for (int round = 1; round <= rounds; ++round) {
              // The two flags put the round in order: bet first, then see betting close. A close
              // seen before his own bet does not count, so a game that starts during a draw waits
              // for the next phase.
              bool betOn = false;
              bool settled = false;
              for (double waited = 0; waited < kRoundPatience && !settled; waited += kStep) {
                RQ_LotteryDialog* window = lotteryWindow(player.scene());
                if (!window) throw Failure("rounds: the lottery window went in round " + std::to_string(round));
                RQ_LotteryDataManager* data = lottery();
                // With 3 or less on the countdown the phase is left to pass and the bet waits for
                // the next one. betOn keeps it to one call of bet() per round, even if no tap went
                // through.
                if (!betOn && window->bettingOpen() && data->countdown > 3) {
                  bet(player, random, round);
                  betOn = true;
                }
                // The round ends with its draw; the next betting phase starts a new one.
                if (betOn && !window->bettingOpen()) settled = true;
                player.run(kStep);
              }
              if (!settled) throw Failure("rounds: lottery round " + std::to_string(round) + " had no draw in 130 s");
            }
            // The draw's pay-out and the last answers.
            player.run(1);
          }};
}

void openPplRoom(Player& player, int venue) {
  // A room that already runs is kept as it is, whatever venue is asked for.
  if (RQ_PPLRoom::running()) return;
  RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
  if (model->uid == 0 || login::loginChainRunning()) player.open("first-scene");
  // Also passes at once when he was logged in already. The uid alone is not enough, as the login
  // chain may still be running with a uid set.
  if (!player.harness().runUntil([model] { return model->uid != 0 && !login::loginChainRunning(); }, kConnectPatience))
    throw Failure("ppl: the login did not end within 10 s");
  model->venueId = venue;
  RQ_NetWorkDataManager* hosts = RQ_NetWorkDataManager::getInstance();
  CCTcpClient* room = CCTcpClient::getInstance();
  // Host and port are chosen for the same venue and set before connect(), which takes no address
  // of its own.
  room->set_host_port(hosts->chooseBestTcpIpConn(venue, 0), hosts->chooseBestTcpPortConn(venue));
  room->connect();
  engine::Director::getInstance()->replaceScene(RQ_PPLRoom::scene());
  // Seat 1 is the opponent's. count() comes before the entry is read, so a seat that is not there
  // yet is not looked into; a uid of 0 still counts as empty.
  const bool seated = player.harness().runUntil(
      [model] { return RQ_PPLRoom::running() && model->pplSeats.count(1) && model->pplSeats[1]->uid != 0; },
      kConnectPatience);
  if (!seated) throw Failure("ppl: no opponent at the table 10 s after the room opened");
}

GameEntry pplGame() {
  return {"ppl", [](Player& player, int rounds) {
            constexpr double kPplRoundPatience = 300;
            for (int round = 1; round <= rounds; ++round) {
              bool ended = false;
              // Rounds 2, 6, 10 and so on let one turn run out.
              bool letRunOut = round % 4 == 2;
              for (double waited = 0; waited < kPplRoundPatience && !ended; waited += kStep) {
                RQ_PPLRoom* room = RQ_PPLRoom::running();
                if (!room) throw Failure("rounds: the PPL room was left in round " + std::to_string(round));
                // The end pop-up is looked for before the turn, so no card is dragged once the
                // round is over.
                if (RQ_PPLEnd* end = kit::findOnScene<RQ_PPLEnd>(RQ_PPLEnd::kTag)) {
                  engine::Widget* next = engine::findWidgetByName(end->layout(), "Button_4_0_1");
                  const engine::Rect box = worldBox(next);
                  player.tap(box.midX(), box.midY());
                  ended = true;
                  break;
                }
                RQ_PPLCard* board = room->board();
                const bool ownTurn = room->turnUid() == RQ_ZJHModel::getInstance()->uid;
                // The first card must have come to rest, because the drag starts from its position
                // at this moment.
                if (ownTurn && !board->hand().empty() && board->hand().front()->getNumberOfRunningActions() == 0) {
                  if (letRunOut) {
                    // This turn runs out; the server drops a card for him.
                    player.run(16);
                    // Cleared so that later turns of the round are played. The 16 seconds add only
                    // one kStep to `waited`, so they hardly use up the round's patience.
                    letRunOut = false;
                    continue;
                  }
                  // Takes the lowest free slot: with 0 and 1 taken it stops at 2. Reaching 6 means
                  // all are taken, and no card is dragged.
                  int slot = 0;
                  while (slot < 6 && board->slotTaken(slot)) ++slot;
                  if (slot < 6) {
                    // Card and slot positions go to the drag as they are, without worldBox(), so
                    // the board has to share the screen's coordinates.
                    const engine::Vec2 from = board->hand().front()->getPosition();
                    const engine::Vec2 to = board->ownSlots()[slot];
                    player.drag(from.x, from.y, to.x, to.y);
                  }
                }
                player.run(kStep);
              }
              if (!ended) throw Failure("rounds: PPL round " + std::to_string(round) + " did not end within 300 s");
              // Gives the pop-up time to go. One still standing would count as the end of the next
              // round.
              player.run(1);
            }
          }};
}

std::vector<ScreenEntry> lotteryWindows() {
  // Wraps an opener so that it finds the lottery window up. The hall and the window are opened
  // only if the window is missing, so pop-ups in a row can share one.
  auto overWindow = [](auto open) {
    return [open](Player& player) {
      if (!lotteryWindow(player.scene())) {
        opening::openHall(player, core::HallKind::Normal);
        openLotteryOverHall(player);
      }
      open();
      player.run(opening::kSettle);
    };
  };
  return {
      {"lottery", true, overWindow([] {}), [](engine::Scene* scene) { return lotteryWindow(scene) != nullptr; }},
      {"lottery-help", true, overWindow([] { RQ_LotteryAlert::start(); }),
       opening::onScene<RQ_LotteryAlert>(RQ_LotteryAlert::kTag)},
      {"lottery-rules", true, overWindow([] { RQ_LotteryRule::start(); }),
       opening::onScene<RQ_LotteryRule>(RQ_LotteryRule::kTag)},
      {"lottery-record", true, overWindow([] { RQ_RewardRecord::start(); }),
       opening::onScene<RQ_RewardRecord>(RQ_RewardRecord::kTag)},
  };
}

std::vector<ScreenEntry> pplScreens() {
  return {
      {"ppl", false, [](Player& player) { openPplRoom(player); },
       [](engine::Scene*) { return RQ_PPLRoom::running() != nullptr; }},
      {"ppl-end", true,
       [](Player& player) {
         openPplRoom(player);
         // The result is made up here instead of played for: it lists only his own player, under
         // his real uid, as the winner of 6,000.
         Json::Value end(Json::objectValue);
         end["waittime"] = 5;
         Json::Value own(Json::objectValue);
         own["uid"] = RQ_ZJHModel::getInstance()->uid;
         own["winmoney"] = 6'000;
         own["endscore"] = 6;
         own["ret"] = 1;
         end["players"].append(own);
         RQ_PPLEnd::start(end, {});
         player.run(opening::kSettle);
       },
       opening::onScene<RQ_PPLEnd>(RQ_PPLEnd::kTag)},
  };
}

}  // namespace harness
