/*
 * Sets the red-black table's views on a stage scene and fills them with fixed figures, so that
 * they can be shown without a round being played. buildRedBlackViews creates the views and hands
 * the tip view its seat and area points; seatRedBlackTable then fills them, with fillInfo adding
 * the info panel and the chat. The openers build on openViews, which does both steps once per
 * stage. Later steps find a view among the scene's children by its type, as the RedBlackViews
 * struct is not kept. Shared state goes through the RQ_PKRoomDataManager and RQ_ZJHModel
 * singletons.
 */
#include "tests/support/RedBlackViews.h"

#include <json/value.h>

#include <string>

#include "RQ_MyGUI/base/Bind.h"
#include "core/model/RQ_ZJHModel.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ImageView.h"
#include "rooms/common/RoomMenu.h"
#include "rooms/hundred/RQ_PKRoomDataManager.h"
#include "rooms/hundred/RQ_PkRoomAction.h"
#include "rooms/hundred/RQ_PkRoomBack.h"
#include "rooms/hundred/RQ_PkRoomCard.h"
#include "rooms/hundred/RQ_PkRoomInfo.h"
#include "rooms/hundred/RQ_PkRoomPlayers.h"
#include "rooms/hundred/RQ_PkRoomTip.h"
#include "tests/support/Failure.h"
#include "tests/support/HundredViews.h"
#include "tests/support/Player.h"

namespace harness {
namespace {

constexpr const char* kLayout = "honghei_room/red_black_pkroom_1.json";
constexpr const char* kSheets[] = {"zjh_comm/niuniu_common", "zjh_comm/game_vip", "zjh_comm/zjh_comm",
                                   "honghei_room/zjh_hhc_dh_vs_p", "zjh_talk/comm_face"};
constexpr const char* kSceneName = "red-black views";
constexpr const hundred::RoomRules& kRules = hundred::kRedBlack;

// Knows the stage by its scene name alone, so it holds equally after openViews, openPayout and
// openReveal and cannot tell their states apart.
bool onViews(engine::Scene* scene) { return scene && scene->getName() == kSceneName; }

template <class View>
View* viewOn(engine::Scene* scene) {
  // A null scene counts as one without children and ends in the same Failure, so callers can use
  // the result without a null check.
  for (engine::Node* child : scene ? scene->getChildren() : std::vector<engine::Node*>{}) {
    if (auto* view = dynamic_cast<View*>(child)) return view;
  }
  throw Failure("the red-black views are not up");
}

/// The info panel and the chat strip in the middle of a round: the phase, the areas' amounts, the multiples, the
/// strip of the last results and two chat lines crossing.
void fillInfo(const RedBlackViews& views) {
  // Both views are created anew here, so a second call on the same stage would add a second pair
  // over the first.
  RQ_PkRoomInfo* info = RQ_PkRoomInfo::create(kit::widget(views.layout, "info_root"));
  RQ_PkRoomChat* chat = RQ_PkRoomChat::create(kit::widget(views.layout, "chat"));
  if (!info || !chat) throw Failure("the red-black info panel cannot be built");
  views.scene->addChild(info);
  views.scene->addChild(chat);
  info->resetXiaZhuInfo();
  info->updateGameStateInfo(1, 12);
  const int64_t amounts[] = {186'000, 94'500, 12'000};
  for (int a = 0; a < 3; ++a) info->updateTotalXiaZhu(a, amounts[a]);
  info->updateSingleXiaZhu(0, 10'000);
  info->updateLuckBeiShu(20, 10, 5, 3, 2);
  RQ_PKRoomDataManager* data = RQ_PKRoomDataManager::getInstance();
  // The two lists run in parallel, ten entries each: colour 1 at index 1 goes with type 30.
  // updateTableTrend takes no arguments, so they are stored in the data manager before it is
  // called.
  data->stripColours = {0, 1, 1, 0, 0, 1, 0, 1, 1, 0};
  data->stripTypes = {5, 30, 21, 9, 3, 30, 20, 12, 30, 23};
  info->updateTableTrend();
  RQ_ZJHModel::getInstance()->bulletChatOn = 1;
  chat->startTalk({"清风", "", kRules.ownSeat, 1, 0, "这把压红，稳了"});
  chat->startTalk({"明月", "", kRules.crowdSeat, 1, 0, "幸运一击来一个"});
  chat->updateInfo111(1);
  chat->updateInfo111(1);
}

void openViews(Player& player) {
  loggedInForViews(player);
  // On a stage that is already up, nothing is rebuilt or reseated: whatever an earlier opener left
  // on the table stays.
  if (onViews(player.scene())) return;
  RedBlackViews views = buildRedBlackViews();
  seatRedBlackTable(views);
  player.run(1.2);
}

void openPayout(Player& player) {
  openViews(player);
  // The scene is fetched after openViews, since that call may have put up a new one.
  engine::Scene* scene = player.scene();
  auto* cards = viewOn<RQ_PkRoomCard>(scene);
  auto* tip = viewOn<RQ_PkRoomTip>(scene);
  auto* action = viewOn<RQ_PkRoomAction>(scene);
  RQ_PKRoomDataManager* table = RQ_PKRoomDataManager::getInstance();
  // The flags agree with the hands opened below: hand 1, the black one, is the winner, and area 1
  // is the only one whose label is updated with 1. Change them together.
  table->blackFlag = 1;
  table->redFlag = 0;
  table->playerWon = true;
  cards->openTwoCard(1, 0x0d, 0x2d, 0x18, false);
  cards->openLastCardAndType(1, 5, 0, false, 1);
  cards->openTwoCard(0, 0x31, 0x32, 0x33, false);
  cards->openLastCardAndType(0, 2, 0, true, 0);
  // Both hands get 3 s before the labels and the win effects start; without the pause these would
  // run over cards still being opened.
  player.run(3.0);
  action->updateBetLabel(0, 0);
  action->updateBetLabel(1, 1);
  action->updateBetLabel(2, 0);
  tip->showWinEffect(1, 0, 0);
  tip->showGoldToWinner(1, 0, 0);
  player.run(0.7);
  tip->showGoldToSeat(3, 0);
  viewOn<RQ_PkRoomPlayers>(scene)->showFloatWord(0, 3, 186'000);
  player.run(0.4);
}

/// The black hand's third card, large at the centre, turned.
void openReveal(Player& player) {
  openViews(player);
  auto* cards = viewOn<RQ_PkRoomCard>(player.scene());
  // On a fresh stage 1.2 + 1.4 = 2.6 s pass between the seating and the opening of the hand; on
  // one already up, just 1.4 s.
  player.run(1.4);
  cards->openTwoCard(1, 0x0d, 0x2d, 0x18, true);
  cards->openLastCardAndType(1, 5, 0.2f, true, 1);
  player.run(1.45);
}

}  // namespace

RedBlackViews buildRedBlackViews() {
  RedBlackViews views;
  // viewsStage fills in views.scene and returns the layout, from which the lookups below take
  // their widgets.
  views.layout = viewsStage(views.scene, kSceneName, kLayout, kSheets);
  auto child = [&](const char* name) { return kit::widget(views.layout, name); };
  for (const char* half : {"left_bg", "right_bg"}) {
    if (auto* desk = kit::widget<engine::ImageView>(views.layout, half)) desk->loadTexture("brzjh_room/brzjh_desk.jpg");
  }
  // The armature's data has to be registered before create can find it by name.
  engine::ArmatureDataManager::getInstance()->addArmatureFileInfo("honghei_room/zjh_hhc_dh_vs.ExportJson");
  if (engine::Armature* vs = engine::Armature::create("zjh_hhc_dh_vs")) {
    vs->setPosition(0, -42);
    child("top_bg")->addNode(vs, 11);
    vs->getAnimation()->play("VSfire");
  }
  views.action = RQ_PkRoomAction::create(child("action_root"));
  views.players = RQ_PkRoomPlayers::create(child("player_root"));
  views.cards = RQ_PkRoomCard::create(child("card_root"));
  views.tip = RQ_PkRoomTip::create(child("tip_root"));
  // The check covers the four views together before the first is added, so that a missing one ends
  // in a Failure and not in a null child.
  if (!views.action || !views.players || !views.cards || !views.tip)
    throw Failure("the red-black views cannot be built");
  // The four pointers have different types; the casts give the braced list the single element type
  // it needs.
  for (engine::Node* view : {static_cast<engine::Node*>(views.action), static_cast<engine::Node*>(views.players),
                             static_cast<engine::Node*>(views.cards), static_cast<engine::Node*>(views.tip)}) {
    views.scene->addChild(view);
  }
  if (engine::Widget* card = child("card_root")) card->setLocalZOrder(2);
  for (int seat = 0; seat < kRules.richSeats; ++seat) views.players->resetTuhaoSeat(seat);
  views.players->updateClientInfo();
  // The tip view is told where things are: seats by the players' view, areas and jackpot by the
  // action view. The bound includes ownSeat, unlike the richSeats loop above, because the own
  // player's coins need a starting point too. This must be done before seatRedBlackTable sends
  // coins by seat and area number.
  for (int seat = 0; seat <= kRules.ownSeat; ++seat) {
    views.tip->seatPoints[static_cast<std::size_t>(seat)] = views.players->getSeatPos(seat);
  }
  for (int a = 0; a < kRules.areas; ++a) {
    views.tip->areaPoints[static_cast<std::size_t>(a)] = views.action->getBetPos(a);
  }
  views.tip->jackpotPoint = views.action->getRewardPos();
  engine::Director::getInstance()->replaceScene(views.scene);
  return views;
}

void seatRedBlackTable(const RedBlackViews& views) {
  Json::Value seats(Json::objectValue);
  const char* names[] = {"清风", "明月", "大富翁", "红桃皇后"};
  const int places[] = {0, 2, 3, 4};
  for (int i = 0; i < 4; ++i) {
    // Place 1 is left out. For i = 2 this gives place 3, number 50003, 2,745,600 * 4 = 10,982,400
    // and a 0 as fifth value, where the others get i + 2.
    seats["seatinfos"].append(
        seatEntry(places[i], 50001 + i, names[i], 2'745'600 * (i + 2), i == 2 ? 0 : i + 2, i % 2 + 1));
  }
  views.players->updateSeatInfo(engine::JsonView(seats)["seatinfos"]);
  views.players->updateFlagMoney({100, 1'000, 10'000, 100'000, 1'000'000, 5'000'000}, 0);
  views.players->setUserInfo();
  fillInfo(views);
  views.action->resetBetLabel();
  views.cards->reset();
  views.cards->sendNewCard(true);
  const int64_t bets[] = {186'000, 94'500, 12'000};
  // The first three places bet on one area each: place 0 sends 186,000 to area 0, place 2 sends
  // 94,500 to area 1, place 3 sends 12,000 to area 2. The amounts repeat the totals in fillInfo,
  // and the own 10,000 on area 0 repeats its single bet, so a change belongs in both.
  for (int a = 0; a < 3; ++a) views.tip->showSendNewCoinEffect(places[a], a, bets[a], false);
  views.tip->showSendNewCoinEffect(kRules.ownSeat, 0, 10'000, true);
  views.players->jumpWhenSendBet(kRules.ownSeat);
}

std::vector<ScreenEntry> redBlackViewScreens() {
  return {
      {"red-black-views", false, openViews, onViews},
      {"red-black-views-payout", false, openPayout, onViews},
      {"red-black-views-reveal", false, openReveal, onViews},
      {"red-black-views-menu", true,
       [](Player& player) {
         // The menu opens over the views' stage, yet its row tests only for the menu's tag,
         // whichever scene lies below.
         openViews(player);
         RQ_PkRoomBack::startRQ_PkRoomBack(50, 0);
         player.run(0.8);
       },
       [](engine::Scene* s) { return s && s->getChildByTag(rooms::RoomMenu::kTag) != nullptr; }},
  };
}

}  // namespace harness
