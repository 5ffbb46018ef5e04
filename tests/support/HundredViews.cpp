/*
 * Puts up a dragon-tiger table outside a real room, fills it with fixed data and lists the screens
 * shown over it. A row logs the player in when needed, builds and seats the table, then raises its
 * own dialog and lets frames pass. The table's scene is found again by name, so a row that follows
 * another reuses the one already standing. Several dialogs draw on process-wide objects, the model
 * and the room information, so the fill functions write there before the dialog opens, and nothing
 * here takes those values back.
 */
#include "tests/support/HundredViews.h"

#include <json/value.h>

#include "RQ_MyGUI/base/Sheets.h"
#include "core/model/RQ_ZJHModel.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/WidgetLayer.h"
#include "hall/login/LoginFlow.h"
#include "net/http/CCHttpAgent.h"
#include "rooms/common/ChatPanel.h"
#include "rooms/hundred/HelpDialogs.h"
#include "rooms/hundred/HundredDialogs.h"
#include "rooms/hundred/OldChatWindow.h"
#include "rooms/hundred/RQ_AllKillBanker.h"
#include "rooms/hundred/RQ_AllKillRoomInfo.h"
#include "rooms/hundred/RQ_LhdAction.h"
#include "rooms/hundred/RQ_LhdPlayers.h"
#include "rooms/hundred/RQ_LhdRoomInfo.h"
#include "rooms/hundred/RQ_LhdTip.h"
#include "rooms/hundred/RQ_LhdTrend.h"
#include "tests/support/Failure.h"
#include "tests/support/Harness.h"
#include "tests/support/Nodes.h"
#include "tests/support/Player.h"
#include "tests/support/Registry.h"

namespace harness {
namespace {

// Seconds of the harness's clock; the failure text in loggedInForViews spells out the same 10.
constexpr double kLoginPatience = 10;
constexpr const char* kLayout = "longhuPk/longhu_pk_layer_1.json";
constexpr const char* kSheets[] = {"zjh_comm/niuniu_common",  "zjh_comm/game_vip",       "nn_room/room_comm",
                                   "brzjh_room/nn_dh_brdn_P", "longhuPk/nn_dh_lhd_lz_c", "longhuPk/nn_dh_lhd_p",
                                   "zjh_comm/zjh_comm",       "zjh_talk/comm_face"};

RQ_ZJHModel* model() { return RQ_ZJHModel::getInstance(); }

}  // namespace

// Logged in means a session key, a nonzero uid and no login chain still running. The same three
// conditions decide the early return and end the wait, so a login halfway through is not taken for
// a finished one.
void loggedInForViews(Player& player) {
  // Comes before the early return too: what is drawn into a texture before the window opens stays
  // clear in the pictures.
  player.harness().window();
  if (!model()->skey.empty() && model()->uid != 0 && !login::loginChainRunning()) return;
  player.open("first-scene");
  const bool done = player.harness().runUntil(
      [] { return !model()->skey.empty() && model()->uid != 0 && !login::loginChainRunning(); }, kLoginPatience);
  if (!done) throw Failure("the login did not end within 10 s");
}

namespace {

engine::Scene* running() { return engine::Director::getInstance()->getRunningScene(); }

/// The stand-in room's scene, found again by its name.
constexpr const char* kSceneName = "dragon-tiger views";

bool onViews(engine::Scene* scene) { return scene && scene->getName() == kSceneName; }

// Leaves a standing table untouched, so changes made by an earlier row remain on it. A new one is
// built and seated before any frame runs, and then gets 1.2 s to settle.
void openViews(Player& player) {
  loggedInForViews(player);
  if (onViews(player.scene())) return;
  DragonTigerViews views = buildDragonTigerViews();
  seatDragonTigerTable(views);
  player.run(1.2);
}

ScreenEntry overViews(std::string name, std::function<void()> open, std::function<bool(engine::Scene*)> showing) {
  return overTable(openViews, std::move(name), std::move(open), std::move(showing));
}

// Three winners in falling order: rewards of 4,680,000, 3,120,000 and 1,560,000, each an hour
// older than the one before. The jackpot of 5,236,880,000 does not fit in 32 bits, hence the
// 64-bit values.
Json::Value jackpotReply() {
  Json::Value r(Json::objectValue);
  r["jackpotmoney"] = Json::Int64(5'236'880'000);
  r["rewardpro"]["AAA"] = 0.3;
  r["rewardpro"]["baozi"] = 0.15;
  r["rewardpro"]["shunjin"] = 0.05;
  const char* names[] = {"清风", "明月", "大富翁"};
  const int types[] = {7, 1, 2};
  for (int i = 0; i < 3; ++i) {
    Json::Value w(Json::objectValue);
    w["name"] = names[i];
    w["rewardmoney"] = Json::Int64(1'560'000 * (3 - i));
    w["time"] = Json::Int64(1'766'995'507 - 3600 * i);
    w["viplevel"] = 3 + i;
    w["cardtype"] = types[i];
    w["uid"] = 20001 + i;
    w["sex"] = i % 2 + 1;
    r["playerinfos"].append(w);
  }
  return r;
}

// Replaces the whole trend with 23 results, so opening the row again shows the same picture. They
// include a run of eight equal results, from the fifth to the twelfth.
void fillTrend() {
  RQ_LhdRoomInfo* info = RQ_LhdRoomInfo::getInstance();
  info->trend = {0, 0, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 0, 0, 0, 2, 1, 0, 1, 1, 0};
}

// Clears nothing first, so each call records the four lines once more.
void fillMessages(hundred::HundredTable& table) {
  const struct {
    const char* name;
    int sex;
    int vip;
    const char* text;
  } lines[] = {{"清风", 1, 3, "这把压龙，稳了"},
               {"明月", 2, 0, "庄家手气太好了，大家一起来上庄吧"},
               {"大富翁", 1, 10, "谢谢老板的红包"},
               {"小散户", 2, 1, "又输了，今天运气不佳"}};
  for (const auto& line : lines) table.recordMessage({line.name, "", 0, line.sex, line.vip, line.text});
}

// Empties both lists before filling them, so a second call does not double the queue. The sums on
// the model are process-wide and stay set after the dialog closes.
void fillBankers() {
  RQ_LhdRoomInfo* info = RQ_LhdRoomInfo::getInstance();
  info->banker.clear();
  info->bankerQueue.clear();
  info->banker.emplace_back(0, 1, "系统坐庄", "", 50'000'000, 0);
  info->bankerQueue.emplace_back(40001, 1, "清风", "", 12'000'000, 3);
  info->bankerQueue.emplace_back(40002, 2, "明月", "", 8'000'000, 1);
  // The entries' bankerMoney is set apart from the sum given to the constructor, to the same
  // amount; change the two together.
  info->banker.front().bankerMoney = 50'000'000;
  info->bankerQueue[0].bankerMoney = 12'000'000;
  info->bankerQueue[1].bankerMoney = 8'000'000;
  RQ_ZJHModel* m = model();
  m->applyBankerMoney = 5'000'000;
  m->bankerMinMoney = 2'000'000;
}

}  // namespace

ScreenEntry overTable(void (*table)(Player&), std::string name, std::function<void()> open,
                      std::function<bool(engine::Scene*)> showing) {
  // The opener keeps its own copies of table and open, since it runs long after this call has
  // returned. The table must stand before open is called, because open adds its dialog to the
  // running scene; 0.8 s of frames then let it appear.
  return {std::move(name), true,
          [table, open](Player& player) {
            table(player);
            open();
            player.run(0.8);
          },
          std::move(showing)};
}

void fillChatLines(hundred::HundredTable& table) { fillMessages(table); }

Json::Value seatEntry(int seat, int uid, const char* name, int64_t money, int vip, int sex) {
  Json::Value e(Json::objectValue);
  e["seatid"] = seat;
  e["uid"] = uid;
  e["name"] = name;
  e["money"] = Json::Int64(money);
  e["viplevel"] = vip;
  e["sex"] = sex;
  return e;
}

// Gives back the scene through the reference and the layout's root as the result; the root hangs
// in the scene through its widget layer. The scene is not run here, which is left to the caller.
// The reference is already set when an unreadable layout throws.
engine::Widget* viewsStage(engine::Scene*& scene, const char* name, const char* layout,
                           std::span<const char* const> sheets) {
  kit::loadSheets(sheets, layout);
  scene = engine::Scene::create();
  scene->setName(name);
  scene->setTag(kStandInSceneTag);
  engine::Widget* root = engine::LayoutReader::widgetFromFile(layout);
  if (!root) throw Failure(std::string("the layout cannot be read: ") + layout);
  engine::WidgetLayer* widgets = engine::WidgetLayer::create(0, true, true);
  widgets->addWidget(root);
  scene->addChild(widgets);
  return root;
}

// The scene replaces the running one only after all three views exist, so a failure leaves the
// director's scene as it was. The pointers returned own nothing and are of use only while the
// scene lives.
DragonTigerViews buildDragonTigerViews() {
  DragonTigerViews views;
  views.layout = viewsStage(views.scene, kSceneName, kLayout, kSheets);
  auto child = [&](const char* name) { return kit::widget(views.layout, name); };
  views.action = RQ_LhdAction::create(child("action_root"));
  views.players = RQ_LhdPlayers::create(child("player_root"));
  views.tip = RQ_LhdTip::create(child("tip_root"));
  if (!views.action || !views.players || !views.tip) throw Failure("the dragon-tiger views cannot be built");
  // The casts give the list one element type, without which the loop could not deduce it from
  // three different classes.
  for (engine::Node* view : {static_cast<engine::Node*>(views.action), static_cast<engine::Node*>(views.players),
                             static_cast<engine::Node*>(views.tip)}) {
    views.scene->addChild(view);
  }
  for (int seat = 0; seat < hundred::kDragonTiger.richSeats; ++seat) views.players->resetTuhaoSeat(seat);
  views.players->updateClientInfo();
  engine::Director::getInstance()->replaceScene(views.scene);
  return views;
}

// The tip view draws the coins but learns where seats, areas and jackpot lie from the other two
// views, so those points are handed over before the first coin is sent.
void seatDragonTigerTable(const DragonTigerViews& views) {
  // The bound is inclusive because the player's own seat sends a coin further down.
  for (int seat = 0; seat <= hundred::kDragonTiger.ownSeat; ++seat) {
    views.tip->seatPoints[static_cast<std::size_t>(seat)] = views.players->getSeatPos(seat);
  }
  for (int a = 0; a < hundred::kDragonTiger.areas; ++a) {
    views.tip->areaPoints[static_cast<std::size_t>(a)] = views.action->getBetPos(a);
  }
  views.tip->jackpotPoint = views.action->getRewardPos();
  Json::Value seats(Json::objectValue);
  const char* names[] = {"清风", "明月", "大富翁", "小散户", "龙王"};
  // Seats 2 and 5 stay empty, so the picture shows gaps. Money rises from 2,745,600 at seat 0 to
  // 8,236,800 at seat 6, and the third player alone has VIP level 0.
  const int places[] = {0, 1, 3, 4, 6};
  for (int i = 0; i < 5; ++i) {
    seats["seatinfos"].append(
        seatEntry(places[i], 40001 + i, names[i], 1'372'800 * (i + 2), i == 2 ? 0 : i + 1, i % 2 + 1));
  }
  views.players->updateSeatInfo(engine::JsonView(seats)["seatinfos"]);
  Json::Value banker(Json::objectValue);
  banker["uid"] = 0;
  banker["name"] = "系统坐庄";
  banker["bankermoney"] = Json::Int64(50'000'000);
  banker["viplevel"] = 0;
  views.players->updateBankerInfo(engine::JsonView(banker));
  views.players->updateFlagMoney({100, 1'000, 10'000, 100'000, 1'000'000});
  views.players->setUserInfo();
  const int64_t totals[] = {64'600, 57'400, 12'000};
  // Each area gets its total and one coin of that whole sum from a seated player: seats 0, 1 and 3
  // for areas 0, 1 and 2. Area 2 is marked with 8, the others with 1.
  for (int a = 0; a < 3; ++a) {
    views.tip->showTotalBetInfo(a, totals[a]);
    views.tip->showSendCoinEffect(places[a], a, totals[a], false);
    views.action->updateXiaZhuAreaBeiShu(a, a == 2 ? 8 : 1);
  }
  views.tip->showSelfBetInfo(0, 1'000);
  views.tip->showSendCoinEffect(hundred::kDragonTiger.ownSeat, 0, 1'000, 0, true);
  views.tip->updateZhuangInfo(1'000'000);
  views.tip->startClock(1, 12);
  RQ_LhdRoomInfo* info = RQ_LhdRoomInfo::getInstance();
  // Thirty results, separate from the longer-view trend that fillTrend writes. The table is given
  // stripValues() and not this list, so the list has to be set first.
  info->deskTrend = {0, 1, 1, 2, 0, 0, 1, 0, 1, 1, 0, 2, 1, 0, 0, 1, 0, 1, 1, 1, 0, 0, 2, 1, 0, 1, 0, 1, 1, 0};
  views.action->updateTableTrendInfo(info->stripValues());
  views.action->setZhuangBnState(false);
}

std::vector<ScreenEntry> hundredViewScreens() {
  return {
      {"dragon-tiger-views", false, openViews, onViews},
      {"dragon-tiger-views-payout", false,
       [](Player& player) {
         openViews(player);
         engine::Scene* scene = player.scene();
         // Searched for among the scene's children because openViews returns no views, and may
         // have reused a table built by an earlier row.
         RQ_LhdTip* tip = nullptr;
         for (engine::Node* child : scene->getChildren()) {
           if (auto* t = dynamic_cast<RQ_LhdTip*>(child)) tip = t;
         }
         if (!tip) throw Failure("no dragon-tiger tip view");
         tip->startClock(2, 10);
         // Set before the animations start. Area 0 wins: after 1.6 s the coins of areas 1 and 2 go
         // to the banker, a second later the banker's coins go to area 0, and 0.4 s more shows
         // them on their way.
         RQ_LhdRoomInfo::getInstance()->winningSeats = {0, 3, 8};
         tip->playCardJieSuanAnim(0, 0x0d, 0x25, true);
         player.run(1.6);
         tip->moveFailCoinToZhuang(1, 2);
         player.run(1.0);
         tip->moveZhuangCoinToWinArea(0);
         player.run(0.4);
       },
       onViews},
      overViews(
          "dragon-tiger-views-trend",
          [] {
            fillTrend();
            RQ_LhdTrend::showTrend();
          },
          [](engine::Scene* s) { return childOf<RQ_LhdTrend>(s, RQ_LhdTrend::kTag) != nullptr; }),
      overViews(
          "dragon-tiger-views-jackpot",
          [] {
            // The window waits for the server's jackpot information; here it comes at once.
            RQ_LhdReward::start(Json::Value());
            RQ_LhdReward::refresh(jackpotReply());
          },
          [](engine::Scene* s) { return s && s->getChildByTag(RQ_LhdReward::kTag) != nullptr; }),
      overViews(
          "dragon-tiger-views-winners", [] { RQ_LhdRank::start(); },
          [](engine::Scene* s) { return childOf<RQ_LhdRank>(s, hundred::WinnersBoard::kTag) != nullptr; }),
      overViews(
          "dragon-tiger-views-talk",
          [] {
            fillMessages(*RQ_LhdRoomInfo::getInstance());
            RQ_LhdTalk::start();
          },
          [](engine::Scene* s) { return childOf<RQ_LhdTalk>(s, hundred::OldChatWindow::kTag) != nullptr; }),
      overViews(
          "bull-talk",
          [] {
            // Uses the bull room's own record of messages, though the scene beneath is still the
            // dragon-tiger table.
            fillMessages(*RQ_AllKillRoomInfo::getInstance());
            RQ_AllkillTalk::start();
          },
          [](engine::Scene* s) { return childOf<RQ_AllkillTalk>(s, hundred::OldChatWindow::kTag) != nullptr; }),
      overViews(
          "dragon-tiger-views-banker",
          [] {
            fillBankers();
            // Added by hand, so its tag is given here; the check below looks for the same 1157.
            // When create gives null nothing is added and the check fails.
            if (RQ_LhdBanker* banker = RQ_LhdBanker::create()) running()->addChild(banker, 1000, 1157);
          },
          [](engine::Scene* s) { return childOf<RQ_LhdBanker>(s, 1157) != nullptr; }),
      overViews(
          "dragon-tiger-views-chat",
          [] {
            fillMessages(*RQ_LhdRoomInfo::getInstance());
            if (rooms::ChatPanel* panel = RQ_LhdNewTalk::create()) running()->addChild(panel, 1000);
          },
          [](engine::Scene* s) {
            // The panel is added without a tag, so it is known by its type. A null scene yields an
            // empty list and so false.
            for (engine::Node* child : s ? s->getChildren() : std::vector<engine::Node*>{}) {
              if (dynamic_cast<rooms::ChatPanel*>(child)) return true;
            }
            return false;
          }),
      overViews(
          "dragon-tiger-views-menu", [] { RQ_LhdBack::startRQ_LhdBack(0, 1); },
          [](engine::Scene* s) { return s && s->getChildByTag(rooms::RoomMenu::kTag) != nullptr; }),
      {"dragon-tiger-views-bet-reward", true,
       [](Player& player) {
         // Not made with overViews, whose open function gets no player and so could not run frames
         // between the request and the dialog.
         openViews(player);
         CCHttpAgent::getInstance()->doGetBetRewardInfoByLongHuDou();
         // Waits up to 5 s for the reply's slot to exist and leave the waiting state. The result
         // is not checked, so the dialog opens even when no answer came.
         player.harness().runUntil(
             [] {
               CCHttpPacket* slot = CCHttpAgent::getInstance()->packetOf(1135);
               return slot && slot->status != CCHttpPacket::kWaiting;
             },
             5);
         RQ_LhdBetReward::start();
         player.run(0.8);
       },
       [](engine::Scene* s) { return s && s->getChildByTag(RQ_LhdBetReward::kTag) != nullptr; }},
      overViews(
          "dragon-tiger-views-type-help", [] { RQ_LhdTypeHelp::start(); },
          [](engine::Scene* s) { return childOf<RQ_LhdTypeHelp>(s, hundred::TypeHelp::kTag) != nullptr; }),
      overViews(
          "bull-type-help", [] { RQ_AllKillTypeHelp::start(); },
          [](engine::Scene* s) { return childOf<RQ_AllKillTypeHelp>(s, hundred::TypeHelp::kTag) != nullptr; }),
      overViews(
          "dragon-tiger-views-help", [] { RQ_LhdHelp::startRQ_FastBuy(0, 0); },
          [](engine::Scene* s) { return childOf<RQ_LhdHelp>(s, hundred::RulesHelp::kTag) != nullptr; }),
      overViews(
          "bull-help", [] { RQ_AllKillHelp::startRQ_FastBuy(0, 0); },
          [](engine::Scene* s) { return childOf<RQ_AllKillHelp>(s, hundred::RulesHelp::kTag) != nullptr; }),
  };
}

}  // namespace harness
