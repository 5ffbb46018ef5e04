/*
 * Runs the bank window with its two pages, one moving gold into or out of the bank and one
 * redeeming cards. RQ_BankScene swaps the pages inside one container and creates a new page at
 * each switch. Both pages work alike: check the fields, start the busy indicator, send the
 * request, then poll its slot until listenToServerCallback gets the reply. Balances live in the
 * shared model, which the move page watches once a second.
 */
#include "services/bank/RQ_BankScene.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "RQ_MyGUI/Loading.h"
#include "RQ_MyGUI/MyToast.h"
#include "RQ_MyGUI/RQ_CommAlert.h"
#include "RQ_MyGUI/base/Bind.h"
#include "core/model/RQ_ZJHModel.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextField.h"
#include "net/http/CCHttpAgent.h"
#include "net/http/RequestCatalogue.h"
#include "services/bank/MoneyInput.h"
#include "services/pay/RQ_FastBuy.h"

namespace {

using engine::JsonView;

constexpr const char* kSheet = "zjh_comm/niuniu_common.plist";
constexpr int kToastSeconds = 2;
constexpr int kAlertFontSize = 28;
constexpr engine::Vec2 kBusyAt{320, 200};
constexpr float kMovePoll = 0.3f;
constexpr float kRefresh = 1.0f;

struct PagePictures {
  const char* move;
  const char* card;
};
// Row 0 is for the move page and row 1 for the card page; each row dresses both tab buttons, so a
// switch never leaves one with its old picture.
constexpr PagePictures kPagePictures[] = {
    {"zjh_bank/bank_box_1.png", "zjh_bank/bank_duihuan_0.png"},
    {"zjh_bank/bank_box_0.png", "zjh_bank/bank_duihuan_1.png"},
};

// What the bank answers a move with.
enum MoveRet : int {
  kMoved = 0,
  kBadParameters = 300,
  kShortOfGold = 301,
  kOverCapacity = 302,
  kBankShort = 303,
  // The reply brings its own text for this code, in "desc".
  kOwnText = 401,
};
enum CardRet : int { kRedeemed = 0, kUnknownCard = 1900, kUsedCard = 1901 };

/// The gold of a redeemed card, from its decimal text; the display that takes it holds an int.
int cardGold(const std::string& text) {
  // Text that does not start with a number reads as 0.
  long long gold = std::strtoll(text.c_str(), nullptr, 10);
  // Clamped before the cast, which could otherwise change the value: "3000000000" becomes
  // 2147483647 and "-5" becomes 0.
  return static_cast<int>(std::clamp<long long>(gold, 0, std::numeric_limits<int>::max()));
}

void toast(const std::string& text) { MyToast::show(text, kToastSeconds); }

// The digit pad: the amount shows "0" when empty, the card fields nothing.
constexpr kit::PadRule kAmountPad{8, true, "0"};
constexpr kit::PadRule kCardPad{8, false, ""};

void setPicture(engine::Widget* widget, const char* file) {
  // The cast gives null for a missing widget as well as for one that is no button, so both are
  // passed over.
  if (auto* button = dynamic_cast<engine::Button*>(widget)) button->loadTextureNormal(file);
}

engine::TextField* numericField(engine::Widget* within, std::string_view name, const char* hint) {
  auto* field = kit::widget<engine::TextField>(within, name);
  if (!field) return nullptr;
  field->setNumeric(true);
  field->setKeyboardHint(hint);
  return field;
}

}  // namespace

bool RQ_BankScene::init() {
  // Loaded before the layout, so that its frames are in the cache when widgets ask for them.
  engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
  if (!initOverLevel(kLayout, kLevel)) return false;
  setBackdropOpacity(kit::kBackdropOpacity);
  panel_ = widget("bgView");
  onTap(panel_, "close", &RQ_BankScene::closeTapped);
  onTap(panel_, "cunqu_btn", &RQ_BankScene::movePageTapped);
  onTap(panel_, "duihuan_btn", &RQ_BankScene::cardPageTapped);
  onTap(panel_, "tip_btn", &RQ_BankScene::helpTapped);
  showBankPage(kMovePage);
  popIn(panel_);
  return true;
}

void RQ_BankScene::showBankPage(int page) {
  page_ = page;
  const PagePictures& pictures = kPagePictures[page == kMovePage ? 0 : 1];
  setPicture(widget(panel_, "cunqu_btn"), pictures.move);
  setPicture(widget(panel_, "duihuan_btn"), pictures.card);
  engine::Widget* centre = widget(panel_, "center_root");
  if (!centre) return;
  // The old page leaves before the new one is added, and whatever was typed into it is lost.
  centre->removeAllNodes();
  engine::Node* shown = page == kMovePage ? static_cast<engine::Node*>(RQ_BankCunQuLayer::create())
                                          : static_cast<engine::Node*>(RQ_BankDuiHuanLayer::create());
  if (shown) centre->addNode(shown);
}

void RQ_BankScene::movePageTapped() {
  // Rebuilding the page already shown would throw away the typed amount.
  if (page_ != kMovePage) showBankPage(kMovePage);
}

void RQ_BankScene::cardPageTapped() {
  if (page_ != kCardPage) showBankPage(kCardPage);
}

void RQ_BankScene::closeTapped() { closeAnimated(panel_); }

void RQ_BankScene::helpTapped() {
  const CCHttpPacket* info = CCHttpAgent::getInstance()->packetOf(requests::kVipInfo.code);
  // The help text comes from the VIP info reply, so the button does nothing until that reply has
  // been parsed.
  if (!info || info->status != CCHttpPacket::kParsed) return;
  if (RQ_CommAlert* alert = RQ_CommAlert::start(RQ_CommAlert::kMiddle, RQ_CommAlert::kTip)) {
    alert->setContent(JsonView(info->respValue)["data"]["bank_tips"].asString().c_str(), kAlertFontSize);
  }
}

bool RQ_BankCunQuLayer::init() {
  if (!initPage(kLayout)) return false;
  onTap("quchu_btn", &RQ_BankCunQuLayer::touchQuchuBtnEvent);
  onTap("cunru_btn", &RQ_BankCunQuLayer::touchCunruBtnEvent);
  if (engine::TextField* amount = numericField(widget("jinbi_bg"), "jinbi_text", "请输入金币数目")) {
    amount->setString("");
    amount->setPlaceHolder("0");
  }
  // Values that real balances do not take, so the first updateMoneyInfo does not return early and
  // fills the labels even when level, bank and gold are all 0.
  shownVip_ = -1;
  shownBank_ = -1;
  shownGold_ = -1;
  // Called once directly, as the schedule alone would leave the labels unfilled for the first
  // second.
  updateMoneyInfo(0);
  schedule(&RQ_BankCunQuLayer::updateMoneyInfo, kRefresh);
  return true;
}

std::string RQ_BankCunQuLayer::getVipBanSizeByLevel(int level) {
  // The list has no entry for level 0 and starts with level 1 at index 0, so level 3 reads index
  // 2. Without this return, level 0 would ask for index -1.
  if (level <= 0) return "0";
  const CCHttpPacket* vip = CCHttpAgent::getInstance()->packetOf(requests::kVipList.code);
  return vip ? JsonView(vip->respValue)["data"]["vbank"][level - 1].asString() : "";
}

void RQ_BankCunQuLayer::updateMoneyInfo(float) {
  RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
  // The labels are rewritten only when one of the three values differs from what they show, which
  // keeps the call cheap enough to repeat every second.
  if (model->vlevel == shownVip_ && model->bank == shownBank_ && model->money == shownGold_) return;
  kit::setText(root(), "capacity_label", kit::moneyText(model->bank) + "/" + getVipBanSizeByLevel(model->vlevel));
  kit::setText(root(), "capacity_label_0", "VIP" + std::to_string(model->vlevel) + "容量");
  kit::setMoney(root(), "own_money", model->money);
  shownVip_ = model->vlevel;
  shownBank_ = model->bank;
  shownGold_ = model->money;
}

int RQ_BankCunQuLayer::isSaveValueCorrectly() {
  if (!fieldText(widget("jinbi_bg"), "jinbi_text").empty()) return 1;
  toast("金币数目不能为空！");
  return 0;
}

void RQ_BankCunQuLayer::touchCunruBtnEvent() { move(true); }
void RQ_BankCunQuLayer::touchQuchuBtnEvent() { move(false); }

void RQ_BankCunQuLayer::move(bool save) {
  if (!isSaveValueCorrectly()) return;
  RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
  // The text is in units of 10,000 gold: "1.5" gives 1 * 10,000 + 5 * 1,000 = 15,000, and that is
  // the number sent. Saving is checked against the gold in hand, taking against the bank.
  bank::BankMove checked = bank::checkBankMove(save ? bank::Direction::Save : bank::Direction::Take,
                                               fieldText(widget("jinbi_bg"), "jinbi_text"), model->money, model->bank);
  if (checked.refusal) return toast(checked.refusal);
  Loading::startLoading(this, kBusyAt, true);
  CCHttpAgent::getInstance()->doChangeMoneyInBankBox(save ? "save" : "take", checked.gold);
  // Polling starts after the request is sent, because poll expects the slot of a request made just
  // before.
  poll(requests::kBank.code, &RQ_BankCunQuLayer::listenToServerCallback, kMovePoll);
}

void RQ_BankCunQuLayer::listenToServerCallback(const CCHttpPacket& reply) {
  JsonView answer(reply.respValue);
  // A reply that was not parsed becomes -1, which no case uses, so it ends in the general failure
  // toast.
  const int ret = reply.status == CCHttpPacket::kParsed ? answer["ret"].asInt() : -1;
  switch (ret) {
    case kMoved: {
      RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
      // Both balances are taken from the reply instead of being worked out from the amount, so the
      // model follows the server even if other play changed the gold meanwhile.
      model->bank = answer["data"]["bank"].asInt64();
      model->money = answer["data"]["money"].asInt64();
      // Guards against a second tap repeating the move, since checkBankMove refuses an amount of
      // 0.
      kit::setText(widget("jinbi_bg"), "jinbi_text", "0");
      // Shows the new balances now, not at the next scheduled refresh.
      updateMoneyInfo(0);
      break;
    }
    case kBadParameters: return toast("上传参数错误～");
    case kShortOfGold: return toast("您的金币不足～");
    // The one refusal that offers a way on: a higher VIP level, reached by paying in, and
    // fastBuyCallBack acts on the answer.
    case kOverCapacity:
      if (RQ_CommAlert* alert = RQ_CommAlert::start(RQ_CommAlert::kSmall, RQ_CommAlert::kTip)) {
        alert->setContent("您的VIP等级还不够，充值可以快速提升VIP等级，您确定去充值吗?", kAlertFontSize);
        alert->setResultCallback({this, &RQ_BankCunQuLayer::fastBuyCallBack});
      }
      break;
    case kBankShort: return toast("保险箱内金币不足～");
    case kOwnText: return toast(answer["desc"].asString());
    default: return toast("操作失败～");
  }
}

void RQ_BankCunQuLayer::openAmountPad() { openDigitPad(widget("jinbi_bg"), "jinbi_text", kAmountPad); }

void RQ_BankCunQuLayer::fastBuyCallBack(int code) {
  // Any other result of the alert just leaves the player on the page.
  if (code == RQ_CommAlert::kConfirm) RQ_FastBuy::startRQ_FastBuy(kQuickBuyLevel);
}

bool RQ_BankDuiHuanLayer::init() {
  if (!initPage(kLayout)) return false;
  onTap("assure", &RQ_BankDuiHuanLayer::touchAssureEvent);
  numericField(widget("card_bg"), "card_text", "请输入激活卡号");
  numericField(widget("pwd_bg"), "pwd_text", "请输入激活密码");
  return true;
}

void RQ_BankDuiHuanLayer::openCardPad() { openDigitPad(widget("card_bg"), "card_text", kCardPad); }

void RQ_BankDuiHuanLayer::openPasswordPad() { openDigitPad(widget("pwd_bg"), "pwd_text", kCardPad); }

// Checks the card number before the password and stops at the first empty field, so at most one
// toast appears per tap.
int RQ_BankDuiHuanLayer::isSaveValueCorrectly() {
  if (fieldText(widget("card_bg"), "card_text").empty()) {
    toast("激活卡号不能为空！");
    return 0;
  }
  if (fieldText(widget("pwd_bg"), "pwd_text").empty()) {
    toast("激活密码不能为空！");
    return 0;
  }
  return 1;
}

void RQ_BankDuiHuanLayer::touchAssureEvent() {
  if (!isSaveValueCorrectly()) return;
  Loading::startLoading(this, kBusyAt, true);
  CCHttpAgent::getInstance()->doConvertAccount(fieldText(widget("card_bg"), "card_text"),
                                               fieldText(widget("pwd_bg"), "pwd_text"));
  // An interval of 0 makes poll skip every(), so the poller keeps its own default pace.
  poll(requests::kActCodeCheck.code, &RQ_BankDuiHuanLayer::listenToServerCallback, 0);
}

void RQ_BankDuiHuanLayer::listenToServerCallback(const CCHttpPacket& reply) {
  if (reply.status != CCHttpPacket::kParsed) return;
  JsonView answer(reply.respValue);
  switch (answer["ret"].asInt()) {
    case kRedeemed:
      toast("恭喜兑换成功！");
      // The amount arrives as text, hence cardGold; this call only passes it to the model's
      // display and does not touch model->money here.
      RQ_ZJHModel::getInstance()->showSomeAdd(RQ_ZJHModel::kShowGold, cardGold(answer["data"]["amount"].asString()));
      break;
    case kUnknownCard:
    // Both codes share one toast, so the player is not told whether the card is unknown or already
    // used.
    case kUsedCard: toast("无效卡号或密码！"); break;
    default: break;
  }
}
