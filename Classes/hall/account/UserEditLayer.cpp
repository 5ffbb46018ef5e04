/*
 * Edits nickname, sex and signature in a modal dialog. init() fills the controls from the model; a
 * touch on a text background opens the platform's input, whose answer comes back through the
 * model's chatInputText. Saving trims and checks the texts, skips the server when nothing changed,
 * and otherwise sends one request. The reply handler copies the server's values into the model and
 * announces the change, so the profile in the model changes only after the server has agreed.
 */
#include "hall/account/UserEditLayer.h"

#include "RQ_MyGUI/Loading.h"
#include "RQ_MyGUI/MyToast.h"
#include "RQ_MyGUI/RQ_CommAlert.h"
#include "core/bridge/AppInfo.h"
#include "core/model/LoudspeakerCommands.h"
#include "core/model/ModelTransport.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/util/Utils.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/TextField.h"
#include "hall/account/ProfileRules.h"
#include "hall/settings/HallWindowLevel.h"
#include "net/http/CCHttpAgent.h"
#include "net/http/RequestCatalogue.h"
#include "services/tasks/RQ_AchievementModel.h"

namespace {

constexpr int kModelMale = 1;
constexpr int kTextInputKind = 0;
constexpr int kLongestInput = 20;
constexpr const char* kInputHint = "最长可输入20个字符";
constexpr int kSavedSeconds = 2;
constexpr int kRefusalSeconds = 1;
constexpr int kAlertFontSize = 28;
constexpr const char* kLoginLost = "登录鉴权失败，可能长时间没有操作或异常连接，需要重新加载游戏～";

enum ProfileRet { kBadRequest = 301, kBadName = 302, kNameTaken = 303, kLoginExpired = 906 };

/// The text without spaces and line breaks.
std::string trimmed(std::string text) {
  Utils::del_sp(text);
  return text;
}

/// The text that the platform's input gave, into the field when something is left of it.
void takeInput(engine::TextField* field) {
  // An answer of blanks only, such as three spaces, trims to nothing and leaves the field as it
  // was.
  std::string typed = trimmed(RQ_ZJHModel::getInstance()->chatInputText);
  if (field && !typed.empty()) field->setString(typed);
}

// Null marks a code without a text of its own; listenServerCallback() relies on that to go on to
// the expired login.
const char* fixedRefusal(int ret) {
  switch (ret) {
    case kBadRequest: return "请求参数不对";
    case kNameTaken: return "昵称已经存在";
    case kBadName: return "昵称长度6个汉字以内,混合中英文不超过10个,支持中文、英文、数字";
    default: return nullptr;
  }
}

profile::TextChecks deviceChecks() {
  return {.length = [](const std::string& text) { return AppInfo::getStringValueLength(text); },
          .sensitive = [](const std::string& text) { return RQ_ZJHModel::getInstance()->containSensWord(text) != 0; },
          .shielded =
              [](const std::string& text) {
                // text is const here, so isShield() gets a copy.
                std::string copy = text;
                return Utils::isShield(copy);
              }};
}

}  // namespace

UserEditLayer* UserEditLayer::create() { return engine::createWith<UserEditLayer>(); }

bool UserEditLayer::init() {
  engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
  if (!initOverLevel(kLayout, kHallWindowLevel)) return false;
  RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
  panel_ = widget("bg");
  onTap(panel_, "close", &UserEditLayer::touchCloseEvent);
  // Background and icon both choose the sex. The tap is silent because the handlers play the click
  // themselves.
  for (const char* name : {"man_bg", "man_icon"})
    onTap(panel_, name, &UserEditLayer::touchManSexEvent, kit::Click::Silent);
  for (const char* name : {"woman_bg", "woman_icon"})
    onTap(panel_, name, &UserEditLayer::touchWomanSexEvent, kit::Click::Silent);
  // Any value but 1 counts as female here.
  sex_ = model->sex == kModelMale ? kMale : kFemale;
  showSex();
  kit::setText(panel_, "tip", "免费修改一次，再次修改每次消耗" + kit::moneyText(model->editCost) + "金币道具");
  if (engine::Widget* tip = widget(panel_, "tip")) tip->setVisible(true);
  dealTextLogic();
  popIn(panel_);
  return true;
}

// Needs panel_, so init() calls it after that lookup. Either field may be missing from the layout,
// and later code tests for null.
void UserEditLayer::dealTextLogic() {
  RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
  nickname_ = widget<engine::TextField>(widget(panel_, "nicheng_bg"), "nicheng_text");
  signature_ = widget<engine::TextField>(widget(panel_, "sign_bg"), "sign_text");
  if (nickname_) {
    nickname_->setKeyboardHint("请输入用户昵称");
    nickname_->setString(model->name);
  }
  if (signature_) {
    signature_->setKeyboardHint("请输入用户签名");
    signature_->setString(model->ps);
  }
  onTap(panel_, "nicheng_bg", &UserEditLayer::touchNiChengBgEvent, kit::Click::Silent);
  onTap(panel_, "sign_bg", &UserEditLayer::touchSignBgEvent, kit::Click::Silent);
  onTap(panel_, "assure_btn", &UserEditLayer::touchBaoCunEvent);
}

void UserEditLayer::showSex() {
  // Both marks are set each time, so the choice moves from one to the other; opacity 0 hides a
  // mark.
  if (engine::Widget* mark = widget(widget(panel_, "man_bg"), "select")) mark->setOpacity(sex_ == kMale ? 255 : 0);
  if (engine::Widget* mark = widget(widget(panel_, "woman_bg"), "select")) mark->setOpacity(sex_ == kFemale ? 255 : 0);
}

void UserEditLayer::touchManSexEvent() {
  // A tap on the sex already chosen does nothing and makes no sound.
  if (sex_ == kMale) return;
  kit::playClick();
  sex_ = kMale;
  showSex();
}

void UserEditLayer::touchWomanSexEvent() {
  kit::playClick();
  if (sex_ == kFemale) return;
  sex_ = kFemale;
  showSex();
}

void UserEditLayer::touchNiChengBgEvent() {
  // Registered before the input opens. Nickname and signature use the same selector and the same
  // chatInputText, so the callback is what tells whose text has arrived.
  RQ_ZJHModel::getInstance()->setChatSelector(this, &UserEditLayer::dataNiChengCallback);
  AppInfo::showTextFieldAndCnt(kTextInputKind, kLongestInput, kInputHint, nickname_ ? nickname_->getString() : "");
}

void UserEditLayer::touchSignBgEvent() {
  RQ_ZJHModel::getInstance()->setChatSelector(this, &UserEditLayer::dataSignCallback);
  AppInfo::showTextFieldAndCnt(kTextInputKind, kLongestInput, kInputHint, signature_ ? signature_->getString() : "");
}

void UserEditLayer::dataNiChengCallback(int) { takeInput(nickname_); }
void UserEditLayer::dataSignCallback(int) { takeInput(signature_); }

void UserEditLayer::touchBaoCunEvent() {
  RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
  std::string nickname = trimmed(nickname_ ? nickname_->getString() : "");
  std::string signature = trimmed(signature_ ? signature_->getString() : "");
  if (auto refusal = profile::editRefusal(nickname, signature, deviceChecks())) {
    MyToast::show(refusal->text, refusal->seconds);
    return;
  }
  // The model's numbering has male at 1 and the dialog's is one lower, so kMale must stay 0 for
  // this sum and init() to agree.
  int sex = sex_ + 1;
  // The model's texts are trimmed as well: a stored "Li Ming" would otherwise never equal the
  // field's "LiMing", and an untouched form would be sent as an edit.
  if (sex == model->sex && nickname == trimmed(model->name) && signature == trimmed(model->ps)) {
    MyToast::show("保存成功", kSavedSeconds);
    removeAlertSelf();
    return;
  }
  Loading::startLoading1("");
  CCHttpAgent::getInstance()->doModifyInfo(nickname, sex, signature);
  poll(requests::kModifyInfo.code, &UserEditLayer::listenServerCallback);
}

void UserEditLayer::listenServerCallback(const CCHttpPacket& reply) {
  // Any other status ends here without a toast, and the dialog stays open for another try.
  if (reply.status != CCHttpPacket::kParsed && reply.status != CCHttpPacket::kFromCache) return;
  engine::JsonView answer(reply.respValue);
  int ret = answer["ret"].asInt();
  if (ret == 0) {
    RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
    engine::JsonView data = answer["data"];
    // This comparison and the next need the old values, so they stand before the assignments to
    // the model.
    if (data["sex"].asInt() != model->sex) model->avatarChanged = 1;
    if (data["name"].asString() != model->name) RQ_AchievementModel::getInstance()->checkEditName(1);
    model->name = data["name"].asString();
    model->sex = data["sex"].asInt();
    model->ps = data["ps"].asString();
    model->avatar = data["avatar"].asString();
    Json::Value changed(Json::objectValue);
    changed["cmd"] = kLabaProfileChanged;
    changed["gtype"] = kLabaGameType;
    core::transport().sendLoudspeaker(changed);
    MyToast::show("保存成功", kSavedSeconds);
    removeAlertSelf();
  } else if (const char* fixed = fixedRefusal(ret)) {
    // The server's own text comes first: 303 with an empty alertStr shows the fixed text for a
    // taken name.
    std::string text = answer["alertStr"].asString();
    MyToast::show(text.empty() ? fixed : text, kRefusalSeconds);
  } else if (ret == kLoginExpired) {
    if (RQ_CommAlert* alert = RQ_CommAlert::start(RQ_CommAlert::kSmall, RQ_CommAlert::kTip)) {
      alert->setContent(kLoginLost, kAlertFontSize);
      alert->setSelector(RQ_ZJHModel::getInstance(), &RQ_ZJHModel::signCallback);
    }
  }
}

void UserEditLayer::closeKeyboards() {
  if (signature_) signature_->detachWithIME();
  if (nickname_) nickname_->detachWithIME();
}

bool UserEditLayer::ccTouchBegan(engine::Touch*) {
  closeKeyboards();
  return true;
}

void UserEditLayer::onBack() {
  // The keyboards are detached first, while the dialog and its fields are still open.
  closeKeyboards();
  close();
}
