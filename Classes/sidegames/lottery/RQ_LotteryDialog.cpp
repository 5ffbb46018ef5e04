// The lottery window: building it, its buttons, and what each lottery message changes on it.
#include "sidegames/lottery/RQ_LotteryDialog.h"

#include "RQ_MyGUI/Loading.h"
#include "RQ_MyGUI/MyToast.h"
#include "RQ_MyGUI/base/Sheets.h"
#include "core/model/RQ_ZJHModel.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/director/Director.h"
#include "net/socket/JPacket.h"
#include "sidegames/lottery/LotteryBetting.h"
#include "sidegames/lottery/LotteryCardTypes.h"
#include "sidegames/lottery/LotteryCommands.h"
#include "sidegames/lottery/LotteryPanels.h"
#include "sidegames/lottery/LotteryPopUps.h"
#include "sidegames/lottery/LotteryRules.h"

using engine::JsonView;

namespace {

constexpr int kToastSeconds = 2;
constexpr float kTick = 1.0f;
constexpr const char* kMachine = "zjh_ssc_dh";
constexpr const char* kIdle = "ssc_jq0";
constexpr const char* kNoWin = "ssc_jq1";
constexpr const char* kWin = "ssc_jq2";
constexpr const char* kCancelFailed = "取消自动跟注失败";
constexpr int kCancelRefused = 1;
constexpr int kCards = 3;

RQ_LotteryDataManager* manager() { return RQ_LotteryDataManager::getInstance(); }

std::vector<int> intsOf(JsonView list) {
  std::vector<int> values;
  for (unsigned i = 0; i < list.size(); ++i) values.push_back(list[static_cast<int>(i)].asInt());
  return values;
}

void toastUnlessEmpty(JsonView message) {
  const std::string text = message["alertStr"].asString();
  if (!text.empty()) MyToast::show(text, kToastSeconds);
}

}  // namespace

using lottery::isBetId;

// Null means that no scene is running, that a window is already open, or that none could be
// created. The open flag is raised in onEnter and not here, so it follows the window's real stay
// in the scene.
RQ_LotteryDialog* RQ_LotteryDialog::openOnRunningScene() {
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  if (!scene || manager()->dialogOpen) return nullptr;
  RQ_LotteryDialog* window = create();
  if (!window) return nullptr;
  scene->addChild(window, kZ);
  window->showShiShiCai(false);
  return window;
}

bool RQ_LotteryDialog::init() {
  RQ_LotteryDataManager* lottery = manager();
  // The rolling number starts level with the jackpot, and this has to happen before
  // initLotteryView builds the jackpot panel.
  lottery->shownJackpot = lottery->jackpot;
  lottery->dialogBuilt = true;
  kit::loadSheets({"zjh_comm/game_vip", "zjh_comm/zjh_comm", "shishicai_room/zjh_ssc_dh_p", "shishicai_room/ssc_golden",
                   "shishicai_room/ssc_golden2", "shishicai_room/ssc_golden3"},
                  kLayout);
  if (!initOverLevel(kLayout, kWidgetLevel)) return false;
  root()->setTouchEnabled(true);
  engine::ArmatureDataManager::getInstance()->addArmatureFileInfo("shishicai_room/zjh_ssc_dh.ExportJson");
  if (engine::Widget* stage = widget("bgView")) {
    stage->setOpacity(0);
    machine_ = engine::Armature::create(kMachine);
    if (machine_) {
      engine::Widget* cards = widget(stage, "card_info");
      // Round the three cards.
      if (cards) {
        const engine::Size size = cards->getContentSize();
        // Takes the position of "card_info" as its lower left corner and adds half the size: at
        // (100, 50) with 300 by 200 the machine stands at (250, 150).
        machine_->setPosition(cards->getPosition() + engine::Vec2{size.width / 2, size.height / 2});
      }
      // The negative order puts the machine behind the stage's ordinary children.
      stage->addNode(machine_, -1);
      machine_->getAnimation()->setMovementEventCallFunc({this, &RQ_LotteryDialog::machineEvent});
      machine_->getAnimation()->play(kIdle);
    }
  }
  initLotteryView();
  // The timer fires for the first time after a full second; this call fills in the countdown and
  // the gold right away. It comes after initLotteryView, which creates the panels it updates.
  updateTimeState(0);
  schedule(&RQ_LotteryDialog::updateTimeState, kTick);
  return true;
}

// Wires the buttons, creates the six panels on their parts of the layout, attaches the window and
// asks the server for its data. Cancelling the pending close comes first, so that the connection
// is not cut while the window is open.
void RQ_LotteryDialog::initLotteryView() {
  RQ_LotteryDataManager* lottery = manager();
  lottery->pausePreStopCode();
  onTap("close", &RQ_LotteryDialog::closeTapped);
  onTap("help", &RQ_LotteryDialog::helpTapped);
  engine::Widget* stage = widget("bgView");
  onTap(stage, "record_btn", &RQ_LotteryDialog::recordTapped);

  controls_ = engine::createWith<RQ_LotteryXiaZhuAction>(widget(stage, "auto_layer"));
  controls_->initChooseBestChip();
  history_ = engine::createWith<RQ_LotteryCardListLayer>(widget(stage, "record_layout"));
  history_->refreshCardType();
  areas_ = engine::createWith<RQ_LotteryXiaZhuAreaLayer>(widget(stage, "xiazhu_layer"));
  areas_->setSelector(this, &RQ_LotteryDialog::xiazhuAreaCallback);
  cards_ = engine::createWith<RQ_LotteryCardTimeLayer>(widget(stage, "card_info"));
  jackpot_ = engine::createWith<RQ_LotteryCaiChiLayer>(widget(stage, "last_baozi_root"));
  jackpot_->updateCaiChiMoneyAndTime();
  winner_ = engine::createWith<RQ_LotteryLastPlayer>(widget(stage, "win_player_root"));
  winner_->initPlayerInfo();

  // Attached only once the six panels exist, because the message handlers use them without a null
  // check. The requests follow the attaching, so that their answers find a window to go to.
  lottery->setParentDialog(this);
  send_request_tableInfo();
  send_request_cardtype_list();
  send_request_reward_record();
}

void RQ_LotteryDialog::onEnter() {
  ModalLayer::onEnter();
  manager()->dialogOpen = true;
}

// Reached on every way out, also when the scene takes the window along. After hideShiShiCai the
// window is detached already, and the comparison then keeps this from detaching a window that has
// been attached since.
void RQ_LotteryDialog::onExit() {
  ModalLayer::onExit();
  RQ_LotteryDataManager* lottery = manager();
  lottery->dialogOpen = false;
  // A window whose scene went is never called again.
  if (lottery->attachedWindow() == this) lottery->setParentDialog(nullptr);
}

void RQ_LotteryDialog::onBack() {
  Loading::stopLoading1();
  hideShiShiCai(false);
}

// Starts the close delay of the connection and detaches before closing, so no further message
// reaches a window that is on its way out. Opening a window again within the delay cancels the
// close in initLotteryView.
void RQ_LotteryDialog::hideShiShiCai(bool) {
  RQ_LotteryDataManager* lottery = manager();
  lottery->stopLotteryTicket();
  lottery->setParentDialog(nullptr);
  close();
}

// The handlers below only store the player's new money in the model; updateGoldNum is called from
// this tick, once a second, and not by them.
void RQ_LotteryDialog::updateTimeState(float dt) {
  if (cards_) cards_->updateTimeState(dt);
  if (history_) history_->updateGoldNum();
}

void RQ_LotteryDialog::send_request_tableInfo() { lottery::sendWithUid(lottery::kAskTableState); }
void RQ_LotteryDialog::send_request_cardtype_list() { lottery::sendWithUid(lottery::kAskTypeHistory); }
void RQ_LotteryDialog::send_request_reward_record() { lottery::sendWithUid(lottery::kAskRewardRecord); }

void RQ_LotteryDialog::helpTapped() { RQ_LotteryAlert::start(); }

// The request goes out on every tap, but its answer comes later: the record opens with the rows
// stored so far, and the answer serves the next opening.
void RQ_LotteryDialog::recordTapped() {
  send_request_reward_record();
  if (manager()->recordOpen) {
    RQ_RewardRecord::stop();
  } else {
    RQ_RewardRecord::start();
  }
}

void RQ_LotteryDialog::touchRuleBtnEvent() {
  if (manager()->rulesOpen) {
    RQ_LotteryRule::stop();
  } else {
    RQ_LotteryRule::start();
  }
}

// Brings the machine back to idle once a win or no-win movement has run. Start events are passed
// over, since otherwise the movement would be replaced the moment it began. The idle movement
// itself is not restarted here.
void RQ_LotteryDialog::machineEvent(engine::Armature*, engine::MovementEventType type, const std::string& movement) {
  if (type == engine::MovementEventType::Start) return;
  if ((movement == kNoWin || movement == kWin) && machine_) machine_->getAnimation()->play(kIdle);
}

void RQ_LotteryDialog::goldAnimListen(engine::Armature* armature, engine::MovementEventType,
                                      const std::string& movement) {
  // The gold animations follow the machine: each one still shown takes the movement it reports.
  if (movement.empty() || !armature) return;
  // The references are weak, so an animation that has been removed meanwhile gives null and is
  // skipped.
  for (engine::WeakRef<engine::Armature>& gold : goldAnims_) {
    if (engine::Armature* shown = gold.get()) shown->getAnimation()->play(movement);
  }
}

// Sends each message to its handler by command; a command not listed changes nothing on the
// window.
void RQ_LotteryDialog::handler_lottery_cmd(JPacket& packet) {
  JsonView message(packet.tojson());
  switch (message["cmd"].asInt()) {
    case lottery::kTableInfo: tableInfo(message); break;
    case lottery::kBetAnswer: betAnswer(message); break;
    case lottery::kAllBets: allBets(message); break;
    case lottery::kPhaseChange: phaseChange(message); break;
    case lottery::kAutoFollowAnswer: autoFollowAnswer(message); break;
    case lottery::kCancelAutoFollowAnswer: cancelAnswer(message); break;
    case lottery::kSettlement: settlement(message); break;
    case lottery::kRewardRecord: rewardRecord(message); break;
    case lottery::kTypeHistory: typeHistory(message); break;
    case lottery::kTableState: tableState(message); break;
    default: break;
  }
}

// A positive count also locks the bet areas. Zero does not unlock them here; cancelAnswer does
// that when the server confirms the cancelling.
void RQ_LotteryDialog::autoFollowRounds(int rounds) {
  controls_->updateAutoGenZhu(rounds);
  if (rounds > 0) areas_->updateAllAreaStateUnEnable(0);
}

// An empty or all-zero list leaves the known bets alone, so a round sat out does not take away the
// repeat: {0, 0, 0} changes nothing, {0, 500, 0} replaces the whole list.
void RQ_LotteryDialog::takeLastBetsIfStaked(JsonView stakes) {
  std::vector<int> list = intsOf(stakes);
  if (lottery::hasStake(list)) manager()->lastBets = std::move(list);
}

// The position in the list is the bet id; the loop ends at the first position that is no bet id,
// whatever the server sends beyond it.
void RQ_LotteryDialog::showOwnStakes(JsonView stakes) {
  for (unsigned i = 0; i < stakes.size() && isBetId(static_cast<int>(i)); ++i)
    areas_->updateAreaClientMoney(static_cast<int>(i), stakes[static_cast<int>(i)].asInt64());
}

// Opens at most three cards and stores the drawn type as well. Callers read lastCardType right
// afterwards for the win effect and the history, so this has to run before them.
void RQ_LotteryDialog::showCards(JsonView cardInfo) {
  JsonView cards = cardInfo["cards"];
  for (unsigned i = 0; i < cards.size() && i < kCards; ++i)
    cards_->openCard(0, static_cast<int>(i), cards[static_cast<int>(i)].asInt(), true);
  manager()->lastCardType = cardInfo["cardtype"].asInt();
}

// The panel update takes no arguments, so the manager's fields have to be set before it is called.
void RQ_LotteryDialog::refreshJackpot(JsonView message) {
  RQ_LotteryDataManager* lottery = manager();
  lottery->jackpot = message["rewardmoney"].asInt64();
  lottery->jackpotTime = message["rewardtimeStr"].asString();
  jackpot_->updateCaiChiMoneyAndTime();
}

// Brings the whole window to the server's state, whichever phase the round is in. The manager's
// fields are filled first and the panels called after, because most of those calls carry no values
// of their own.
void RQ_LotteryDialog::tableInfo(JsonView message) {
  RQ_LotteryDataManager* lottery = manager();
  lottery->tableKnown = true;
  // Takes the jackpot held up to now; refreshJackpot below then stores the one from this message.
  lottery->shownJackpot = lottery->jackpot;
  lottery->state = message["state"].asInt();
  lottery->countdown = message["cd"].asInt();
  lottery->minBetMoney = message["betminmoney"].asInt();
  lottery->autoFollowRounds = message["callCount"].asInt();
  if (lottery->autoFollowRounds > 0) areas_->updateAllAreaStateUnEnable(0);
  controls_->initAutoGenZhuData(intsOf(message["canbetcount"]));
  takeLastBetsIfStaked(message["lastBetMoneys"]);
  lottery->chipValues = intsOf(message["canbetmoneys"]);
  // Optional in the message: without it the chip chosen before stays.
  if (message.has("curbet")) lottery->currentChip = message["curbet"].asInt();
  controls_->initChooseBestChip();
  controls_->updateSelectMoneyBtnData();
  controls_->checkButtonClickStatus();
  // The manager has taken the winner by its rule already.
  winner_->initPlayerInfo();
  refreshJackpot(message);
  // A state other than settling counts as open for bets, with closed cards and cleared areas. In
  // the middle of a settlement the drawn cards and the winning type are shown instead.
  if (lottery->state != lottery::kSettling) {
    bettingOpen_ = true;
    cards_->closeAllCard();
    areas_->resetAreaInfo();
  } else {
    showCards(message["cardinfos"]);
    areas_->showWinCardTypeEffect(false, lottery->lastCardType);
  }
  // Comes after resetAreaInfo, so that the figures filled in here are not cleared again.
  lottery::forEachBet(message["betinfos"], [this](int betId, JsonView entry) {
    areas_->updateAreaBeiNum(betId, entry["fanbei"].asInt());
    areas_->updateAreaClientMoney(betId, entry["mybet"].asInt64());
    areas_->updateAreaPlayerMoney(betId, entry["totalbet"].asInt64());
  });
}

// A refused bet shows the server's text, if there is one, and changes nothing else.
void RQ_LotteryDialog::betAnswer(JsonView message) {
  if (message["res"].asInt() != 0) return toastUnlessEmpty(message);
  RQ_ZJHModel::getInstance()->money = message["hasmoney"].asInt64();
  const int betId = message["betid"].asInt();
  if (isBetId(betId)) areas_->updateAreaClientMoney(betId, message["money"].asInt64());
  // Set directly instead of through checkButtonClickStatus: after an accepted bet the auto-follow
  // is on even if no earlier round left any last bets. The repeat goes off, and betPlaced records
  // why for later checks.
  controls_->changeBtnStatus(RQ_LotteryXiaZhuAction::kAutoFollow, 1);
  controls_->changeBtnStatus(RQ_LotteryXiaZhuAction::kRepeat, 0);
  manager()->betPlaced = true;
}

void RQ_LotteryDialog::allBets(JsonView message) {
  // Totals that arrive after the settlement are dropped, so they do not alter the finished round;
  // a betting phase or a table information outside settling opens the way again.
  if (!bettingOpen_) return;
  lottery::forEachBet(message["betinfos"], [this](int betId, JsonView entry) {
    areas_->updateAreaPlayerMoney(betId, entry["totalbet"].asInt64());
  });
}

void RQ_LotteryDialog::phaseChange(JsonView message) {
  RQ_LotteryDataManager* lottery = manager();
  lottery->state = message["state"].asInt();
  if (lottery->state == lottery::kBetting) {
    bettingOpen_ = true;
    areas_->resetAreaInfo();
    // Cleared before the controls are checked, because a repeat already used would otherwise keep
    // its button off for the new round.
    lottery->repeatDone = 0;
    controls_->checkButtonClickStatus();
    areas_->resetAreaInfo();
    cards_->closeAllCard();
  } else if (lottery->state == lottery::kSettling) {
    // The cards and the win are not touched here; they arrive with the settlement message.
    lottery->betPlaced = false;
  }
}

// Shows the rounds and the stakes that the server has put on. The answered flag is set before the
// controls are checked, because it switches the repeat off for this phase.
void RQ_LotteryDialog::autoFollowAnswer(JsonView message) {
  if (message["res"].asInt() != 0) return toastUnlessEmpty(message);
  autoFollowRounds(message["betcount"].asInt());
  showOwnStakes(message["lastBetMoneys"]);
  manager()->autoFollowAnswered = true;
  controls_->checkButtonClickStatus();
}

// On success the areas, the chips and the auto-follow come back, while the repeat is left as it
// stands. Result 1 shows a fixed text; other results are passed over silently.
void RQ_LotteryDialog::cancelAnswer(JsonView message) {
  const int result = message["res"].asInt();
  if (result == 0) {
    controls_->updateAutoGenZhu(0);
    areas_->updateAllAreaStateUnEnable(1);
    controls_->changeBtnStatus(RQ_LotteryXiaZhuAction::kChips, 1);
    controls_->changeBtnStatus(RQ_LotteryXiaZhuAction::kAutoFollow, 1);
  } else if (result == kCancelRefused) {
    MyToast::show(kCancelFailed, kToastSeconds);
  }
}

// Ends the betting, plays the outcome and takes over the new money, jackpot, cards and history.
void RQ_LotteryDialog::settlement(JsonView message) {
  RQ_LotteryDataManager* lottery = manager();
  bettingOpen_ = false;
  const int64_t won = message["winmoney"].asInt64();
  // Three outcomes: a result other than 0 plays the no-win movement, 0 with a win above 0 plays
  // the win and names the amount, and 0 without a win leaves the machine as it is.
  if (message["res"].asInt() != 0) {
    if (machine_) machine_->getAnimation()->play(kNoWin);
  } else if (won > 0) {
    char text[64];
    std::snprintf(text, sizeof text, "恭喜您获得金币%lld", static_cast<long long>(won));
    MyToast::show(text, kToastSeconds);
    if (machine_) machine_->getAnimation()->play(kWin);
  }
  // Money and last bets are stored before the controls are checked, since the repeat depends on
  // both: on a stake to repeat and on enough gold to cover it.
  RQ_ZJHModel::getInstance()->money = message["hasmoney"].asInt64();
  refreshJackpot(message);
  takeLastBetsIfStaked(message["lastBetMoneys"]);
  controls_->updateSelectMoneyBtnData();
  controls_->checkButtonClickStatus();
  // A round without a big win keeps the previous winner on show.
  if (message["bigplayerinfo"]["money"].asInt64() > 0) winner_->initPlayerInfo();
  showCards(message["cardinfos"]);
  std::deque<int>& history = lottery->typeHistory;
  // Asked before the new type goes in, so the old length decides. The list that comes back
  // replaces the whole history in typeHistory().
  if (history.size() < lottery::kHistoryAskedBelow) send_request_cardtype_list();
  history.push_front(lottery->lastCardType);
  // Keeps the length: {3, 1, 2} with a new 5 becomes {5, 3, 1}. An empty history keeps its first
  // entry, which would otherwise be taken out again at once.
  if (history.size() > 1) history.pop_back();
  history_->refreshCardType();
  areas_->showWinCardTypeEffect(true, lottery->lastCardType);
}

// An empty list keeps the records already known. The new ones are gathered aside and replace the
// old in one step; a record pop-up that is open keeps its rows, since it copied them when it was
// built.
void RQ_LotteryDialog::rewardRecord(JsonView message) {
  JsonView players = message["playerinfos"];
  if (players.size() == 0) return;
  RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
  std::vector<LotteryPlayerInfo> records;
  for (unsigned i = 0; i < players.size(); ++i) {
    JsonView player = players[static_cast<int>(i)];
    LotteryPlayerInfo record;
    record.uid = player["uid"].asInt();
    record.name = player["name"].asString();
    record.avatar = model->getRightAvatar(player["avatar"].asString(), player["avatar_1"].asString());
    record.vipLevel = player["viplevel"].asInt();
    record.money = player["rewardmoney"].asInt64();
    record.time = player["lastime"].asString();
    record.sex = player["sex"].asInt();
    records.push_back(std::move(record));
  }
  manager()->rewardRecords = std::move(records);
}

// The server's order is taken over as it stands, and the front counts as the newest. An empty list
// keeps the present history.
void RQ_LotteryDialog::typeHistory(JsonView message) {
  std::vector<int> types = intsOf(message["cardtypelist"]);
  if (types.empty()) return;
  manager()->typeHistory.assign(types.begin(), types.end());
  history_->refreshCardType();
}

// Restores the player's own side: auto-follow rounds, money, stakes and last bets. Those and the
// answered flag are in place before the controls are checked, which reads them.
void RQ_LotteryDialog::tableState(JsonView message) {
  if (message["res"].asInt() != 0) return toastUnlessEmpty(message);
  RQ_LotteryDataManager* lottery = manager();
  autoFollowRounds(message["betcount"].asInt());
  RQ_ZJHModel::getInstance()->money = message["hasmoney"].asInt64();
  showOwnStakes(message["lastBetMoneys"]);
  takeLastBetsIfStaked(message["lastBetMoneys"]);
  lottery->autoFollowAnswered = true;
  controls_->checkButtonClickStatus();
  if (message.has("curbet")) {
    lottery->currentChip = message["curbet"].asInt();
    controls_->initChooseBestChip();
  }
}
