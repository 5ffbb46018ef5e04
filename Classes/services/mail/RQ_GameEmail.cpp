/*
 * Loads the player's mails, lists them and handles reading and claiming. Once the box has popped
 * in, doLoadHttpData sends the request and polls for it, and listenToServerCallback hands a good
 * reply to initEmailList, which clones one row per mail. A row knows its mail only by its index in
 * the reply held in the HTTP agent's slot; cachedMail finds it there and markRead edits it in
 * place. A tap on a row sets busy_, which blocks further taps while that mail is dealt with.
 */
#include "services/mail/RQ_GameEmail.h"

#include <string>

#include "RQ_MyGUI/Loading.h"
#include "RQ_MyGUI/MyToast.h"
#include "RQ_MyGUI/RQ_CommAlert.h"
#include "RQ_MyGUI/base/Bind.h"
#include "RQ_MyGUI/base/PopUps.h"
#include "core/bridge/AppInfo.h"
#include "core/model/RQ_ZJHModel.h"
#include "engine/action/Actions.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "net/http/CCHttpAgent.h"
#include "net/http/RequestCatalogue.h"
#include "services/mail/MailRules.h"
#include "services/rewards/RQ_LoginReward.h"
#include "services/social/Backdrop.h"

namespace {

using engine::JsonView;

constexpr const char* kSheet = "zjh_comm/niuniu_common.plist";
constexpr int kMailList = requests::kEmailList.code;
constexpr int kClaim = requests::kEmailReadGet.code;
constexpr int kWithContents = 1;
constexpr int kFontSize = 28;
constexpr int kGoldRewardZ = 504440;
constexpr int kRetOk = 0;
constexpr int kRetSessionExpired = 906;
constexpr int kMailAlertType = RQ_CommAlert::kMail;
constexpr float kPopSeconds = 0.2f;
constexpr const char* kEmptyText = "暂无数据~";
constexpr const char* kReloginText = "登录鉴权失败，可能长时间没有操作或异常连接，需要重新加载游戏～";
constexpr const char* kTimeoutText = "网络超时，请重新尝试~";
constexpr const char* kSeenFrame = "nn_comm_yellow_big.png";
constexpr const char* kSeenLabel = "已查看";

CCHttpPacket* mailSlot() { return CCHttpAgent::getInstance()->packetOf(kMailList); }

JsonView mailReply() {
  // Static, so that a view of it stays valid after the return.
  static const Json::Value none;
  const CCHttpPacket* slot = mailSlot();
  return slot ? JsonView(slot->respValue) : JsonView(none);
}

// Statuses are compared by their order: anything from kParsed on counts as a reply that can be
// read.
bool parsed(const CCHttpPacket& slot) { return slot.status >= CCHttpPacket::kParsed; }

// The layout's widget may be a button or a plain picture, and each loads its frame by another
// method. Any other type, or null, is left as it is.
void showButtonFrame(engine::Widget* button, const std::string& frame) {
  if (auto* picture = dynamic_cast<engine::Button*>(button)) {
    picture->loadTextureNormal(frame, engine::ImageSource::Frame);
  } else if (auto* image = dynamic_cast<engine::ImageView*>(button)) {
    image->loadTexture(frame, engine::ImageSource::Frame);
  }
}

}  // namespace

RQ_GameEmail* RQ_GameEmail::openEmail() {
  return kit::startOnScene<RQ_GameEmail>(kTag, kZOrder, [] { return create(); });
}

RQ_GameEmail* RQ_GameEmail::create() { return engine::createWith<RQ_GameEmail>(); }

bool RQ_GameEmail::init() {
  engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
  if (!initOverLevel(kLayout, kWidgetLevel)) return false;
  social::dimBackdrop(root(), kit::kBackdropOpacity);
  root()->setTouchEnabled(true);
  panel_ = widget("bgView");
  onTap(panel_, "close", &RQ_GameEmail::touchCloseEvent, kit::Click::Silent);
  busy_ = false;
  showBusyIfFirst();
  if (panel_) {
    panel_->setScale(0);
    // The request goes out only after the box has popped up. Without a panel there is nothing to
    // animate, so the load starts at once.
    panel_->runAction(engine::Sequence::create(
        engine::EaseBackOut::create(engine::ScaleTo::create(kPopSeconds, 1)),
        engine::CallFunc::create(engine::Callback<void()>(this, [](RQ_GameEmail* box) { box->doLoadHttpData(); }))));
  } else {
    doLoadHttpData();
  }
  return true;
}

void RQ_GameEmail::showBusyIfFirst() const {
  // The flag lives in the model, so a box opened after the first list has come reloads without the
  // loading cover.
  if (!RQ_ZJHModel::getInstance()->mailListLoaded) Loading::startLoading1AndBg("", false);
}

void RQ_GameEmail::doLoadHttpData() {
  CCHttpAgent::getInstance()->doEmailList(kWithContents);
  showBusyIfFirst();
  poll(kMailList, &RQ_GameEmail::listenToServerCallback, kit::Busy::Keep);
}

void RQ_GameEmail::listenToServerCallback(const CCHttpPacket& slot) {
  if (!parsed(slot)) {
    // Asked again at once, as often as it takes.
    Loading::startLoading1AndBg("", false);
    CCHttpAgent::getInstance()->doEmailList(kWithContents);
    poll(kMailList, &RQ_GameEmail::listenToServerCallback, kit::Busy::Keep);
    return;
  }
  Loading::stopLoading1();
  RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
  // Set for every reply that parsed, even one whose ret reports a failure.
  model->mailListLoaded = true;
  const int ret = JsonView(slot.respValue)["ret"].asInt();
  // An expired session leads the player to the model's signCallback through the alert. A ret other
  // than 906 or 0 leaves the panel as it is.
  if (ret == kRetSessionExpired) {
    if (RQ_CommAlert* alert = RQ_CommAlert::start(RQ_CommAlert::kSmall, RQ_CommAlert::kTip)) {
      alert->setContent(kReloginText, kFontSize);
      alert->setSelector(model, &RQ_ZJHModel::signCallback);
    }
  } else if (ret == kRetOk) {
    initEmailList();
  }
}

void RQ_GameEmail::initEmailList() {
  engine::Widget* tip = widget(panel_, "tip");
  kit::setText(tip, kEmptyText);
  const CCHttpPacket* slot = mailSlot();
  // With no reply yet, only the tip's text has been set.
  if (!slot || slot->status == CCHttpPacket::kWaiting) return;
  JsonView reply = mailReply();
  if (reply["ret"].asInt() != kRetOk) {
    if (tip) tip->setVisible(true);
    return;
  }
  auto* list = widget<engine::ListView>(panel_, "listview");
  engine::Widget* model = widget(panel_, "moban");
  if (!list || !model) return;
  // The rows of an earlier fill go first, or the mails would be listed twice.
  list->removeAllItems();
  list->setClippingEnabled(true);
  JsonView emails = reply["data"]["emails"];
  if (tip) tip->setVisible(emails.size() == 0);
  for (unsigned i = 0; i < emails.size(); ++i) {
    JsonView mail = emails[static_cast<int>(i)];
    engine::Widget* row = model->clone();
    row->setVisible(true);
    kit::setText(row, "title", mail["title"].asString());
    kit::setText(row, "content", mail["content"].asString());
    engine::Widget* time = kit::widget(row, "time");
    kit::setText(time, mail::mailDate(mail["create_time"].asInt64()));
    engine::Widget* button = kit::widget(row, "assure");
    const mail::RowLook look = mail::rowLookFor(mail["status"].asInt(), mail["has_attach"].asInt());
    if (button) {
      // The whole row takes the tap; the button only shows what the tap will do.
      button->setTouchEnabled(false);
      button->setVisible(look.button);
      if (look.button) {
        showButtonFrame(button, look.frame);
        kit::setText(button, "label", look.label);
      }
    }
    // The date is switched on only where no button shows; the row's template decides whether it
    // starts hidden.
    if (time && !look.button) time->setVisible(true);
    // The tag is the link from row to mail: touchAssureEvent reads it back as the index for
    // cachedMail.
    row->setTag(static_cast<int>(i));
    kit::onTap(row, this, &RQ_GameEmail::touchAssureEvent, kit::Click::Silent);
    list->pushBackCustomItem(row);
  }
}

Json::Value* RQ_GameEmail::cachedMail(int index) {
  CCHttpPacket* slot = mailSlot();
  if (!slot || index < 0) return nullptr;
  Json::Value& reply = slot->respValue;
  // The non-const operator[] of Json::Value adds a missing member and fails on a value that is not
  // an object, so presence and type are tested first. A missing emails member comes out as null
  // below and is turned away by isArray.
  if (!reply.isObject() || !reply.isMember("data") || !reply["data"].isObject()) return nullptr;
  Json::Value& emails = reply["data"]["emails"];
  if (!emails.isArray() || static_cast<Json::ArrayIndex>(index) >= emails.size()) return nullptr;
  Json::Value& mail = emails[static_cast<Json::ArrayIndex>(index)];
  return mail.isObject() ? &mail : nullptr;
}

// The model's unread count drops by one per call, so call this just once for a mail.
void RQ_GameEmail::markRead(Json::Value* mail) const {
  if (mail) (*mail)["status"] = 1;
  RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
  model->setUnReadMailNum(model->getEmailUnReadNum() - 1);
}

void RQ_GameEmail::showDateInsteadOfButton() const {
  // The row and its button are held weakly, as a refill of the list can remove them between the
  // tap and the reply.
  if (engine::Widget* button = currentButton_.get()) button->setVisible(false);
  if (engine::Widget* row = currentRow_.get()) {
    if (engine::Widget* time = kit::widget(row, "time")) time->setVisible(true);
  }
}

void RQ_GameEmail::touchAssureEvent(engine::Widget* row) {
  if (busy_ || !row) return;
  // Set before the alert opens, so that a second tap meanwhile is ignored.
  busy_ = true;
  kit::playClick();
  const int index = row->getTag();
  Json::Value* mail = cachedMail(index);
  if (!mail) {
    busy_ = false;
    return;
  }
  const JsonView view(*mail);
  const std::string content = view["content"].asString();
  // The length comes from AppInfo and not from content.size(), which would count UTF-8 bytes,
  // three for a common Chinese character.
  const int frame = mail::alertFrameFor(AppInfo::getStringValueLength(content));
  RQ_CommAlert* alert = RQ_CommAlert::start(frame, kMailAlertType);
  if (alert) alert->setContent(content.c_str(), kFontSize);
  // A mail with status 1 is only shown: busy_ is let go at once, and the current row, button and
  // index stay as they were.
  if (view["status"].asInt() == 1) {
    busy_ = false;
    return;
  }
  // Kept for the callbacks, which are given only the alert's code.
  currentRow_ = row;
  currentIndex_ = index;
  currentButton_ = kit::widget(row, "assure");
  if (view["has_attach"].asInt() > 0) {
    // Nothing is marked yet: a mail with an attachment turns read in getRewardSuccess, once the
    // claim has gone through.
    if (alert) alert->setSelector(this, &RQ_GameEmail::newReadEmailCallBack);
    return;
  }
  // Read as soon as it is open: the count drops before the alert is answered.
  showDateInsteadOfButton();
  markRead(mail);
  if (alert) alert->setSelector(this, &RQ_GameEmail::newOpenEmailCallBack);
}

void RQ_GameEmail::newReadEmailCallBack(int) {
  Loading::startLoading1AndBg("", false);
  // Looked up by index again, as no pointer into the reply is kept between calls.
  const Json::Value* mail = cachedMail(currentIndex_);
  CCHttpAgent::getInstance()->doReadEmail(mail ? JsonView(*mail)["id"].asInt() : 0);
  poll(kClaim, &RQ_GameEmail::listenToClaim);
}

void RQ_GameEmail::newOpenEmailCallBack(int) {
  busy_ = false;
  const Json::Value* mail = cachedMail(currentIndex_);
  CCHttpAgent::getInstance()->doReadEmail(mail ? JsonView(*mail)["id"].asInt() : 0);
  if (engine::Widget* button = currentButton_.get()) {
    showButtonFrame(button, kSeenFrame);
    kit::setText(button, "label", kSeenLabel);
  }
}

// busy_ is cleared on each outcome. A timeout or a refusal leaves the mail unread, so the player
// can tap it and claim again.
void RQ_GameEmail::listenToClaim(const CCHttpPacket& slot) {
  if (!parsed(slot)) {
    MyToast::show(kTimeoutText, 1);
  } else if (JsonView reply(slot.respValue); reply["ret"].asInt() != kRetOk) {
    MyToast::show(reply["desc"].asString(), 2);
  } else {
    getRewardSuccess(slot);
  }
  busy_ = false;
}

void RQ_GameEmail::getRewardSuccess(const CCHttpPacket& slot) {
  // markRead changes only the mail's status, so showEffect can still read the attachment from the
  // same mail afterwards.
  markRead(cachedMail(currentIndex_));
  JsonView data = JsonView(slot.respValue)["data"];
  RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
  // The reply's values replace the model's and are not added to them; the amounts in the effect
  // come from the mail's attachment.
  model->setCommonMoney(data["money"].asInt64());
  model->coin = data["coin"].asInt();
  model->vlevel = data["vlevel"].asInt();
  showEffect();
  showDateInsteadOfButton();
}

void RQ_GameEmail::showEffect() {
  const Json::Value* mail = cachedMail(currentIndex_);
  const mail::Claim claim = mail::claimOf(mail ? JsonView(*mail)["attach"] : JsonView());
  RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
  // The list of an earlier claim is replaced. Gold has its own pop-up: with money 500 and coin 3,
  // the pop-up shows 500 and the list holds one entry, the 3 coins.
  model->pendingRewards = claim.rewards;
  if (claim.gold > 0) RQ_LoginReward::showOnRunningScene(RQ_LoginReward::kGoldReceived, claim.gold, kGoldRewardZ);
  model->showAddEffect(this);
}

// Shrinks the panel first, then leaves the way the back key does.
void RQ_GameEmail::touchCloseEvent() { shrinkThen<RQ_GameEmail>(panel_, &RQ_GameEmail::keyBackClicked); }

void RQ_GameEmail::onBack() {
  kit::playClick();
  // The box may close while a request is still running, so the loading cover is taken down here.
  Loading::stopLoading1();
  close();
}
