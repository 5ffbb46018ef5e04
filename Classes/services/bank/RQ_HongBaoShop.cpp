/*
 * Sends a red packet in two round trips to the server and shows the log of packets sent and
 * received. A tap on the send button checks both fields, keeps the amount and recipient in members
 * and looks the recipient up. The reply raises a confirmation alert, and only its confirm code
 * starts the transfer, whose reply carries the new balance. Each request is followed by a poll on
 * its own result slot, which hands the reply to the next method. The log layer works alike with a
 * single request and fills its list by cloning a template row.
 */
#include "services/bank/RQ_HongBaoShop.h"

#include <ctime>

#include "RQ_MyGUI/Loading.h"
#include "RQ_MyGUI/MyToast.h"
#include "RQ_MyGUI/RQ_CommAlert.h"
#include "core/model/RQ_ZJHModel.h"
#include "engine/director/Director.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TextField.h"
#include "net/http/CCHttpAgent.h"
#include "net/http/RequestCatalogue.h"
#include "services/bank/MoneyInput.h"

namespace {

using engine::JsonView;

constexpr const char* kSheet = "zjh_comm/niuniu_common.plist";
constexpr const char* kLogSheets[] = {"zjh_comm/zjh_comm.plist", "zjh_comm/dialog_bg.plist"};
constexpr int kToastSeconds = 2;
constexpr int kAlertFontSize = 28;
constexpr engine::Vec2 kBusyAt{335, 270};
constexpr float kPollSeconds = 0.3f;
constexpr float kButtonsY = 70;
constexpr float kSendWithLogX = 448, kLogX = 250, kSendAloneX = 345;

// The "ret" codes of a transfer reply that have their own handling; updateMoney gives one general
// text for the rest. With kOwnText the server words the message itself, in "desc".
enum TransferRet : int {
  kSent = 0,
  kBadParameters = 300,
  kShortOfGold = 301,
  kVipTooLow = 302,
  kNoPlayer = 303,
  kOwnText = 401
};

void toast(const std::string& text) { MyToast::show(text, kToastSeconds); }

// The digit pad: an id takes up to 16 digits and no leading "0", an amount up to 9.
constexpr kit::PadRule kIdPad{15, true, ""};
constexpr kit::PadRule kAmountPad{8, false, ""};

// Longer results are cut to 255 bytes, because snprintf keeps the last place for the terminator.
std::string printed(const char* format, auto... values) {
  char text[256];
  std::snprintf(text, sizeof text, format, values...);
  return text;
}

}  // namespace

// The sheet is registered first, so its frames are in the cache before the layout is built. Only a
// failed layout makes init fail; a missing button or field is passed over.
bool RQ_HongBaoShop::init() {
  engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
  if (!initPage(kLayout)) return false;
  engine::Widget* send = onTap("assure", &RQ_HongBaoShop::touchGiveBtnEvent);
  for (auto [name, hint] : {std::pair{"id_text", "请输入好友ID"}, std::pair{"jinbi_text", "请输入金币数目"}}) {
    if (auto* field = widget<engine::TextField>(name)) {
      field->setNumeric(true);
      field->setKeyboardHint(hint);
    }
  }
  RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
  kit::setText(root(), "vip_tip", printed("VIP%d才能给好友派送红包", model->giftBaseVlevel));
  engine::Widget* log = onTap("zeng_btn", &RQ_HongBaoShop::touchZengRecordEvent);
  // With the log open to the player, the two buttons stand side by side at x 250 and 448;
  // otherwise the log button is hidden and made deaf to touches, and the send button moves between
  // those places, to 345.
  if (model->transferLogOpen != 0) {
    if (send) send->setPosition({kSendWithLogX, kButtonsY});
    if (log) {
      log->setPosition({kLogX, kButtonsY});
      log->setVisible(true);
    }
  } else {
    if (log) {
      log->setVisible(false);
      log->setTouchEnabled(false);
    }
    if (send) send->setPosition({kSendAloneX, kButtonsY});
  }
  return true;
}

// Reads the goods list already in its result slot and requests nothing, so the fee is 0 as long as
// no list has arrived.
int RQ_HongBaoShop::getTransferFeeByLevel(int level) {
  if (level < 1) return 0;
  const CCHttpPacket* goods = CCHttpAgent::getInstance()->packetOf(requests::kGoodsList.code);
  if (!goods) return 0;
  JsonView levels = JsonView(goods->respValue)["data"]["vip"];
  const int count = RQ_ZJHModel::getInstance()->vipLevelCount;
  // Bounded by the model's level count and by the list's real length, whichever is smaller. Levels
  // are matched by "id", not by their place in the list.
  for (int at = 0; at < count && at < static_cast<int>(levels.size()); ++at) {
    if (levels[at]["id"].asInt() != level) continue;
    // Reckoned in single precision, as the goods list's fractions always were: 0.05 gives 5.
    return static_cast<int>(static_cast<float>(levels[at]["transfer_fee"].asDouble()) * 100.0f);
  }
  return 0;
}

// Returns 1 for an acceptable amount; otherwise shows the reason as a toast and returns 0.
int RQ_HongBaoShop::isMoneyCorrectly() {
  const char* refusal = bank::amountRefusal(fieldText(root(), "jinbi_text"));
  if (refusal) toast(refusal);
  return refusal ? 0 : 1;
}

// The player's own id goes into the check along with the typed one. The result is 1 or 0, as for
// the amount.
int RQ_HongBaoShop::isIDCorrectly() {
  const char* refusal = bank::idRefusal(fieldText(root(), "id_text"), RQ_ZJHModel::getInstance()->uid);
  if (refusal) toast(refusal);
  return refusal ? 0 : 1;
}

// All checks run before the busy indicator and the request, so a refusal costs no round trip and
// leaves the previously checked packet untouched.
void RQ_HongBaoShop::touchGiveBtnEvent() {
  RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
  bank::RedPacket checked = bank::checkRedPacket(fieldText(root(), "jinbi_text"), fieldText(root(), "id_text"),
                                                 model->uid, model->money, getTransferFeeByLevel(model->vlevel));
  if (checked.refusal) return toast(checked.refusal);
  checkedGold_ = checked.gold;
  checkedUid_ = checked.toUid;
  kit::playClick();
  Loading::startLoading(this, kBusyAt, false);
  CCHttpAgent::getInstance()->doQueryUserInfo(std::to_string(checked.toUid));
  poll(requests::kPlayerInfo.code, &RQ_HongBaoShop::updateHttpQueryInfo, kPollSeconds);
}

// An unparsed reply or a "ret" other than 0 ends the attempt with a toast, before any gold is
// moved. The name in the question comes from the reply, the id from the checked packet.
void RQ_HongBaoShop::updateHttpQueryInfo(const CCHttpPacket& reply) {
  if (reply.status != CCHttpPacket::kParsed) return toast("操作失败～");
  JsonView answer(reply.respValue);
  if (answer["ret"].asInt() != 0) return toast(answer["desc"].asString());
  if (RQ_CommAlert* alert = RQ_CommAlert::start(RQ_CommAlert::kSmall, RQ_CommAlert::kTip)) {
    alert->setContent(
        printed("您确认要给%s(ID:%d)发红包吗？", answer["data"]["name"].asString().c_str(), checkedUid_).c_str(),
        kAlertFontSize);
    alert->setResultCallback({this, &RQ_HongBaoShop::assureTransfer});
  }
}

// Any code but the confirming one drops the transfer. The second request takes its values from the
// members that touchGiveBtnEvent set, so it must not run before that method has passed its checks.
void RQ_HongBaoShop::assureTransfer(int code) {
  if (code != RQ_CommAlert::kConfirm) return;
  Loading::startLoading(this, kBusyAt, false);
  CCHttpAgent::getInstance()->doTransferMoneyToPlayer(checkedUid_, checkedGold_);
  poll(requests::kMoneyTransfer.code, &RQ_HongBaoShop::updateMoney, kPollSeconds);
}

void RQ_HongBaoShop::updateMoney(const CCHttpPacket& reply) {
  JsonView answer(reply.respValue);
  // -1 matches none of the cases, so an unparsed reply ends in the default text and its body is
  // never read for a code.
  const int ret = reply.status == CCHttpPacket::kParsed ? answer["ret"].asInt() : -1;
  switch (ret) {
    case kSent:
      // The balance is taken from the server's answer rather than reckoned here from amount and
      // fee, so the model holds the server's figure.
      RQ_ZJHModel::getInstance()->setCommonMoney(answer["data"]["money"].asInt64());
      if (RQ_CommAlert* alert = RQ_CommAlert::start(RQ_CommAlert::kSmall, RQ_CommAlert::kTip)) {
        alert->setContent(answer["data"]["tip"].asString().c_str(), kAlertFontSize);
      }
      break;
    case kBadParameters: return toast("上传参数错误～");
    case kShortOfGold: return toast("您的金币不足～");
    case kVipTooLow: return toast("vip等级不够～");
    case kNoPlayer: return toast("没有找到符合条件的玩家～");
    case kOwnText: return toast(answer["desc"].asString());
    default: return toast("操作失败～");
  }
}

void RQ_HongBaoShop::touchZengRecordEvent() {
  // Set before the log opens, because closeLog reads it: at 1 the log closes itself, at other
  // values it only reports to its owner.
  RQ_ZJHModel::getInstance()->transferLogOrigin = 1;
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  RQ_TransferLayerLog* log = RQ_TransferLayerLog::create();
  if (scene && log) scene->addChild(log, RQ_TransferLayerLog::kZ, RQ_TransferLayerLog::kTag);
}

void RQ_HongBaoShop::touchRuleEvent() {
  if (RQ_CommAlert* alert = RQ_CommAlert::start(RQ_CommAlert::kMiddle, RQ_CommAlert::kTip)) {
    alert->setContent(
        "1. VIP用户才可以给好友赠送红包。\n2. 游戏金币作为道具、不具备任何实际价值。\n3. "
        "每天赠送的次数有限，且只限小额赠送。\n4. 匿名游客玩家无法使用红包功能。",
        kAlertFontSize);
  }
}

void RQ_HongBaoShop::openIdPad() { openDigitPad(root(), "id_text", kIdPad); }

void RQ_HongBaoShop::openAmountPad() { openDigitPad(root(), "jinbi_text", kAmountPad); }

bool RQ_TransferLayerLog::init() {
  for (const char* sheet : kLogSheets) engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
  if (!initOverLevel(kLayout, kLevel)) return false;
  panel_ = widget("bg");
  // The panel itself takes no touches; the close button on it is wired separately below.
  if (panel_) panel_->setTouchEnabled(false);
  onTap(panel_, "close", &RQ_TransferLayerLog::closeLog);
  Loading::startLoading1AndBg("", false);
  CCHttpAgent::getInstance()->doTransferLog();
  poll(requests::kMoneyTransferLog.code, &RQ_TransferLayerLog::updateHttpData);
  return true;
}

void RQ_TransferLayerLog::showTip(bool shown) {
  if (engine::Widget* tip = widget(panel_, "tip")) tip->setVisible(shown);
}

// A failed request and an empty log look the same to the player: both show the tip.
void RQ_TransferLayerLog::updateHttpData(const CCHttpPacket& reply) {
  if (reply.status == CCHttpPacket::kParsed && JsonView(reply.respValue)["ret"].asInt() == 0) {
    initLogRecord(reply);
  } else {
    showTip(true);
  }
}

// Replaces the whole list with one row for each record, in the order of the reply. An empty reply
// returns early and leaves just the tip.
void RQ_TransferLayerLog::initLogRecord(const CCHttpPacket& reply) {
  JsonView records = JsonView(reply.respValue)["data"];
  if (records.size() == 0) return showTip(true);
  showTip(false);
  auto* list = widget<engine::ListView>(panel_, "list");
  engine::Widget* model = widget(panel_, "item");
  if (!list || !model) return;
  list->setClippingEnabled(true);
  list->removeAllItems();
  const int own = RQ_ZJHModel::getInstance()->uid;
  for (unsigned at = 0; at < records.size(); ++at) {
    JsonView record = records[static_cast<int>(at)];
    // The layout's "item" widget serves only as a template; each clone is made visible by itself.
    engine::Widget* row = model->clone();
    row->setVisible(true);
    const int to = record["uid_to"].asInt();
    // The direction follows from the recipient. For a player with id 7, a record to 9 reads as
    // sent to 9, while a record to 7 from 9 reads as received from 9.
    kit::setText(row, "cnt",
                 to != own ? printed("你向ID%d的玩家赠送了一个红包", to)
                           : printed("ID为%d的玩家向您赠送了一个红包", record["uid_by"].asInt()));
    kit::setText(row, "gold", kit::moneyText(record["money"].asInt64()) + "金币");
    std::time_t when = static_cast<std::time_t>(record["create_time"].asInt64());
    std::tm local{};
    // The record's time counts seconds since the epoch and is shown as a day in the device's time
    // zone. A date with a four-digit year takes ten characters and the terminator, within the 16
    // of the buffer.
    localtime_r(&when, &local);
    char date[16];
    std::strftime(date, sizeof date, "%Y-%m-%d", &local);
    kit::setText(row, "time", date);
    list->pushBackCustomItem(row);
  }
}

void RQ_TransferLayerLog::closeLog() {
  if (RQ_ZJHModel::getInstance()->transferLogOrigin != 1) return report(1);
  // Closed before the log came: the busy indicator raised for it goes too.
  if (kit::SlotPoller::find(this, requests::kMoneyTransferLog.code)) Loading::stopLoading1();
  close();
}
