#include "hall/account/SafeLayer.h"

#include <array>

#include "RQ_MyGUI/Loading.h"
#include "RQ_MyGUI/MyToast.h"
#include "RQ_MyGUI/RQ_CommAlert.h"
#include "RQ_MyGUI/base/Bind.h"
#include "RQ_MyGUI/base/SlotPoller.h"
#include "core/bridge/AppInfo.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/model/SavedAccount.h"
#include "engine/director/Director.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextField.h"
#include "hall/account/CodeCountdown.h"
#include "hall/account/SafeResetPwdLayer.h"
#include "hall/account/SafeUnBlindPhoneLayer.h"
#include "hall/account/SecurityPoll.h"
#include "hall/account/SecurityRules.h"
#include "hall/settings/HallWindowLevel.h"
#include "net/http/CCHttpAgent.h"
#include "net/http/RequestCatalogue.h"
#include "services/tasks/RQ_AchievementModel.h"

namespace {

constexpr std::array<const char*, 3> kTabPictures = {"phone_tab", "pwd_tab", "account_tab"};
constexpr const char* kChosenFrame = "setting_yellow_button.png";
constexpr const char* kOtherFrame = "setting_purple_button.png";
constexpr engine::Color3B kChosenInk{140, 88, 21};
constexpr engine::Color3B kOtherInk{79, 68, 130};
constexpr engine::Color3B kTipInk{57, 57, 57};
constexpr int kShownZ = 12;
constexpr int kHiddenZ = 1;
// The page's own handler, before every widget, only closes the keyboards.
constexpr int kKeyboardPriority = -256;
constexpr int kToastSeconds = 2;
constexpr int kAlertFontSize = 28;
constexpr int kResetDialogZ = 111;
constexpr int kChangePhoneZ = 22222;
constexpr int kOutsideLoginAfterSwitch = -1;

constexpr CodeCountdown::Look kCodeLook{.format = "重发(%d)",
                                        .counting = "zjh_userscene/nn_userinfo_codebtn_1.png",
                                        .ready = "zjh_userscene/nn_userinfo_codebtn.png",
                                        .source = engine::ImageSource::File,
                                        .tipOpacity = CodeCountdown::kKeepOpacity,
                                        .tipBackAtTheEnd = false};

struct FieldLook {
  const char* name;
  bool numeric;
  const char* hint;
  bool keyboardCloses = true;
};

void show(engine::Widget* panel, bool shown) {
  if (!panel) return;
  panel->setVisible(shown);
  panel->setTouchEnabled(shown);
  panel->setLocalZOrder(shown ? kShownZ : kHiddenZ);
}

void disable(engine::Widget* button, bool hidden = false) {
  if (!button) return;
  button->setTouchEnabled(false);
  if (hidden) button->setVisible(false);
}

engine::Scene* runningScene() { return engine::Director::getInstance()->getRunningScene(); }

}  // namespace

SafeLayer* SafeLayer::create() { return engine::createWith<SafeLayer>(); }

bool SafeLayer::init() {
  if (!Layer::init()) return false;
  Loading::stopLoading1();
  inFlight_ = false;
  countdown_ = CodeCountdown(kCodeLook);
  engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
  root_ = kit::hostLayout(this, kLayout, kHallWindowLevel);
  if (!root_) return false;
  root_->setTouchEnabled(false);
  kit::onTap(root_, "phone_tab", this, &SafeLayer::touchPhoneTabEvent);
  kit::onTap(root_, "pwd_tab", this, &SafeLayer::touchPwdTabEvent);
  kit::onTap(root_, "account_tab", this, &SafeLayer::touchAccountTabEvent);
  phonePanel_ = kit::widget(root_, "phone_cnt");
  boundPanel_ = kit::widget(root_, "phone_cnt2");
  passwordPanel_ = kit::widget(root_, "pwd_cnt");
  accountPanel_ = kit::widget(root_, "account_cnt");
  if (engine::Widget* tip = kit::widget(kit::widget(phonePanel_, "code_btn"), "tip")) tip->setColor(kTipInk);
  makeInputs();
  applyTab(kPhoneTab);
  return true;
}

void SafeLayer::stopCountdown() {
  countdown_.stop();
  unschedule(&SafeLayer::updateVerifyTimeByPhoneBlind);
}

void SafeLayer::updateVerifyTimeByPhoneBlind(float) {
  if (!countdown_.tick()) unschedule(&SafeLayer::updateVerifyTimeByPhoneBlind);
}

void SafeLayer::makeInputs() {
  constexpr int kPhoneDigits = 15, kCodeDigits = 9, kPasswordInput = 2;
  constexpr const char* kPasswordHint = "请输入6位用户密码";
  inputs_ = {.phone = InputHook::numeric(field(phonePanel_, "phone_text"), kPhoneDigits),
             .code = InputHook::numeric(field(phonePanel_, "code_text"), kCodeDigits),
             .account = InputHook::numeric(field(accountPanel_, "account_text"), kPhoneDigits),
             .bindPassword = InputHook::text(field(phonePanel_, "pwd_text"), kPasswordInput, kPasswordHint),
             .oldPassword = InputHook::text(field(passwordPanel_, "old_text"), kPasswordInput, "请输入旧密码"),
             .newPassword = InputHook::text(field(passwordPanel_, "new_text"), kPasswordInput, "请输入新密码"),
             .accountPassword = InputHook::text(field(accountPanel_, "pwd_text"), kPasswordInput, kPasswordHint)};
}

void SafeLayer::onEnter() {
  registerTouches(kKeyboardPriority, false);
  Layer::onEnter();
}

void SafeLayer::onExit() {
  ccTouchBegan(nullptr);
  Layer::onExit();
}

bool SafeLayer::ccTouchBegan(engine::Touch*) {
  const std::pair<engine::Widget*, const char*> fields[] = {
      {phonePanel_, "phone_text"},  {phonePanel_, "pwd_text"},    {phonePanel_, "code_text"},
      {passwordPanel_, "old_text"}, {passwordPanel_, "new_text"}, {accountPanel_, "account_text"},
      {accountPanel_, "pwd_text"},
  };
  for (const auto& [panel, name] : fields) {
    if (engine::TextField* text = field(panel, name)) text->detachWithIME();
  }
  return false;
}

void SafeLayer::applyTab(int tab) {
  changeTabStatue(tab);
  changeTabLayout(tab);
  dealTabPageEvent(tab);
  dealTouchEditText(tab);
  dealSpeciallPageEvent(tab);
}

engine::Widget* SafeLayer::panelOf(int tab) const {
  switch (tab) {
    case kPhoneTab: return RQ_ZJHModel::getInstance()->telNo.empty() ? phonePanel_ : boundPanel_;
    case kPasswordTab: return passwordPanel_;
    case kAccountTab: return accountPanel_;
    default: return nullptr;
  }
}

engine::TextField* SafeLayer::field(engine::Widget* panel, const char* name) const {
  return kit::widget<engine::TextField>(panel, name);
}

std::string SafeLayer::textOf(engine::Widget* panel, const char* name) const {
  engine::TextField* text = field(panel, name);
  return text ? text->getString() : std::string();
}

void SafeLayer::changeTabStatue(int tab) {
  tab_ = tab;
  // The page's timers end here; replies still open are read all the same (SecurityPoll.h).
  stopCountdown();
  for (int i = 0; i < static_cast<int>(kTabPictures.size()); ++i) {
    auto* picture = kit::widget<engine::ImageView>(root_, kTabPictures[i]);
    if (!picture) continue;
    picture->loadTexture(i == tab ? kChosenFrame : kOtherFrame, engine::ImageSource::Frame);
    if (engine::Widget* label = kit::widget(picture, "label")) label->setColor(i == tab ? kChosenInk : kOtherInk);
  }
}

void SafeLayer::changeTabLayout(int tab) {
  engine::Widget* shown = panelOf(tab);
  for (engine::Widget* panel : {phonePanel_, boundPanel_, passwordPanel_, accountPanel_}) show(panel, panel == shown);
  resetTabLayout(kPhoneTab);
  resetTabLayout(kPasswordTab);
  resetTabLayout(kAccountTab);
}

void SafeLayer::resetTabLayout(int tab) {
  RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
  switch (tab) {
    case kPhoneTab:
      if (!model->telNo.empty()) {
        kit::setText(boundPanel_, "bang_phone", model->telNo);
        if (engine::Widget* hint = kit::widget(phonePanel_, "tip1_0")) hint->setVisible(false);
        break;
      }
      for (const char* name : {"phone_text", "pwd_text", "code_text"}) kit::setText(phonePanel_, name, "");
      stopCountdown();
      countdown_.ready(kit::widget(phonePanel_, "code_btn"));
      if (engine::Widget* hint = kit::widget(phonePanel_, "tip1_0")) hint->setVisible(true);
      break;
    case kPasswordTab:
      kit::setText(passwordPanel_, "old_text", "");
      kit::setText(passwordPanel_, "new_text", "");
      break;
    case kAccountTab:
      kit::setText(accountPanel_, "account_text", "");
      kit::setText(accountPanel_, "pwd_text", "");
      break;
    default: break;
  }
}

void SafeLayer::dealTabPageEvent(int tab) {
  disable(kit::widget(phonePanel_, "blind_btn"));
  disable(kit::widget(phonePanel_, "code_btn"));
  disable(kit::widget(passwordPanel_, "assure_btn"));
  disable(kit::widget(accountPanel_, "assure_btn"));
  // The dialogs behind these two are offered by no control of the page.
  disable(kit::widget(boundPanel_, "change_btn"), tab == kPhoneTab);
  disable(kit::widget(accountPanel_, "forget_btn"), tab == kAccountTab);
  engine::Widget* shown = panelOf(tab);
  if (shown == phonePanel_) {
    kit::onTap(phonePanel_, "blind_btn", this, &SafeLayer::touchBlindPhoneBtnEvent);
    kit::onTap(phonePanel_, "code_btn", this, &SafeLayer::touchGetVerifyCodeBtnEvent);
  } else if (shown == passwordPanel_) {
    kit::onTap(passwordPanel_, "assure_btn", this, &SafeLayer::touchChangePwdBtnEvent);
  } else if (shown == accountPanel_) {
    kit::onTap(accountPanel_, "assure_btn", this, &SafeLayer::touchSwitchUserBtnEvent);
  }
}

void SafeLayer::dealTouchEditText(int tab) {
  engine::Widget* shown = panelOf(tab);
  struct PanelFields {
    engine::Widget* panel;
    std::array<FieldLook, 3> fields;
  };
  const PanelFields all[] = {
      {phonePanel_,
       {{{"phone_text", true, "请输入所要绑定的手机号码"},
         {"pwd_text", false, "请输入6-16位字母数字组合密码"},
         {"code_text", true, "请输入手机验证码"}}}},
      {passwordPanel_, {{{"old_text", false, "请输入旧密码"}, {"new_text", false, "请输入新密码"}, {}}}},
      {accountPanel_, {{{"account_text", true, "请输入手机号码", false}, {"pwd_text", false, "请输入账号密码"}, {}}}},
  };
  for (const auto& [panel, fields] : all) {
    for (const FieldLook& look : fields) {
      engine::TextField* text = look.name ? field(panel, look.name) : nullptr;
      if (!text) continue;
      text->setInputEnabled(panel == shown);
      text->setNumeric(look.numeric);
      text->setKeyboardHint(look.hint);
      text->setKeyboardClosesByItself(look.keyboardCloses);
    }
  }
}

void SafeLayer::touchPwdTabEvent() {
  if (RQ_ZJHModel::getInstance()->telNo.empty()) {
    MyToast::show("请绑定手机号~", kToastSeconds);
    return;
  }
  applyTab(kPasswordTab);
}

bool SafeLayer::begin() {
  if (inFlight_) return false;
  inFlight_ = true;
  return true;
}

bool SafeLayer::dealVerifyPhoneBlindText(bool phoneOnly) {
  std::string password = textOf(phonePanel_, "pwd_text");
  const char* refusal =
      security::bindRefusal(textOf(phonePanel_, "phone_text"), password, AppInfo::getStringValueLength(password),
                            textOf(phonePanel_, "code_text"), phoneOnly);
  if (refusal) MyToast::show(refusal, kToastSeconds);
  return refusal == nullptr;
}

bool SafeLayer::dealVerifyChangePwdText() {
  const char* refusal =
      security::passwordChangeRefusal(textOf(passwordPanel_, "old_text"), textOf(passwordPanel_, "new_text"));
  if (refusal) MyToast::show(refusal, kToastSeconds);
  return refusal == nullptr;
}

bool SafeLayer::dealVerifySwichUserText() {
  const char* refusal = security::switchRefusal(textOf(accountPanel_, "account_text"),
                                                textOf(accountPanel_, "pwd_text"), RQ_ZJHModel::getInstance()->telNo);
  if (refusal) MyToast::show(refusal, kToastSeconds);
  return refusal == nullptr;
}

void SafeLayer::touchGetVerifyCodeBtnEvent() {
  if (!dealVerifyPhoneBlindText(true) || !begin()) return;
  Loading::startLoading1AndBg("", false);
  CCHttpAgent::getInstance()->doVerifyPhoneNo(textOf(phonePanel_, "phone_text"), true);
  security::poll(requests::kVerifyPhoneNo.code, {.screen = {this, &SafeLayer::doObserverPhoneValidServer}});
}

void SafeLayer::doObserverPhoneValidServer(const CCHttpPacket& reply) {
  inFlight_ = false;
  if (!kit::SlotPoller::succeeded(reply) || panelOf(tab_) != phonePanel_) return;
  CCHttpAgent::getInstance()->doGetVerifyCode(textOf(phonePanel_, "phone_text"));
  security::poll(requests::kSignupCode.code,
                 {.doneText = "验证码已发送，请注意查收！", .screen = {this, &SafeLayer::doUpdatePhoneCodeFromServer}});
}

void SafeLayer::doUpdatePhoneCodeFromServer(const CCHttpPacket& reply) {
  if (!kit::SlotPoller::succeeded(reply) || panelOf(tab_) != phonePanel_) return;
  countdown_.start(kit::widget(phonePanel_, "code_btn"));
  schedule(&SafeLayer::updateVerifyTimeByPhoneBlind, CodeCountdown::kTick);
}

void SafeLayer::touchBlindPhoneBtnEvent() {
  if (!dealVerifyPhoneBlindText(false) || !begin()) return;
  Loading::startLoading1AndBg("", false);
  CCHttpAgent::getInstance()->doBlindPhoneNum(textOf(phonePanel_, "phone_text"), textOf(phonePanel_, "pwd_text"),
                                              textOf(phonePanel_, "code_text"));
  security::poll(requests::kBlindPhoneNum.code, {.apply =
                                                     [](engine::JsonView data) {
                                                       RQ_ZJHModel::getInstance()->telNo = data["tel_no"].asString();
                                                       security::savePassword(data["passwd"].asString());
                                                       RQ_AchievementModel::getInstance()->checkBlindPhone(1);
                                                     },
                                                 .doneText = "恭喜您绑定手机号码成功~",
                                                 .screen = {this, &SafeLayer::doObserverBlindPhoneServer}});
}

void SafeLayer::doObserverBlindPhoneServer(const CCHttpPacket& reply) {
  inFlight_ = false;
  if (kit::SlotPoller::succeeded(reply)) applyTab(tab_);
}

void SafeLayer::touchChangePwdBtnEvent() {
  if (!dealVerifyChangePwdText() || !begin()) return;
  Loading::startLoading1AndBg("", false);
  CCHttpAgent::getInstance()->doUpdateAccountPwd(textOf(passwordPanel_, "old_text"),
                                                 textOf(passwordPanel_, "new_text"));
  security::poll(requests::kUpdateAccountPwd.code,
                 {.apply = [](engine::JsonView data) { security::savePassword(data["passwd"].asString()); },
                  .doneText = "恭喜您修改密码成功~",
                  .screen = {this, &SafeLayer::doObserverUpdatePwdServer}});
}

void SafeLayer::doObserverUpdatePwdServer(const CCHttpPacket& reply) {
  inFlight_ = false;
  if (kit::SlotPoller::succeeded(reply) && tab_ == kPasswordTab) resetTabLayout(kPasswordTab);
}

void SafeLayer::touchSwitchUserBtnEvent() {
  if (!dealVerifySwichUserText() || !begin()) return;
  Loading::startLoading1AndBg("", false);
  CCHttpAgent::getInstance()->doSwitchValid(textOf(accountPanel_, "account_text"), textOf(accountPanel_, "pwd_text"));
  security::poll(requests::kSwitchValid.code, {.screen = {this, &SafeLayer::doObserverSwichUserValidServer}});
}

void SafeLayer::doObserverSwichUserValidServer(const CCHttpPacket& reply) {
  inFlight_ = false;
  if (!kit::SlotPoller::succeeded(reply) || tab_ != kAccountTab) return;
  changeLogin(textOf(accountPanel_, "account_text"), textOf(accountPanel_, "pwd_text"));
}

void SafeLayer::changeLogin(const std::string&, const std::string&) {
  RQ_CommAlert* alert = RQ_CommAlert::start(RQ_CommAlert::kSmall, RQ_CommAlert::kTip);
  if (!alert) return;
  alert->setContent(RQ_ZJHModel::getInstance()->telNo.empty()
                        ? "您当前账号没有绑定手机号码，有丢失账号的风险，您确定要切换账号吗?"
                        : "温馨提示:切换账号将退出当前账号的登录状态?",
                    kAlertFontSize);
  alert->setSelector(this, &SafeLayer::assureChangeUser);
}

void SafeLayer::assureChangeUser(int code) {
  if (code != RQ_CommAlert::kConfirm) return;
  inFlight_ = true;
  Loading::startLoading1AndBg("", false);
  CCHttpAgent::getInstance()->doSwitchUser(textOf(accountPanel_, "account_text"), textOf(accountPanel_, "pwd_text"));
  security::poll(requests::kSwitchUser.code, {.apply =
                                                  [](engine::JsonView data) {
                                                    core::saveAccount(data["account"].asString(),
                                                                      data["passwd"].asString());
                                                    RQ_ZJHModel::getInstance()->stopMailBeat();
                                                    RQ_ZJHModel::restartGame();
                                                    AppInfo::requestThirdLogin(kOutsideLoginAfterSwitch);
                                                  },
                                              .screen = {this, &SafeLayer::doObserverSwichUserServer}});
}

void SafeLayer::touchForgetPwdBtnEvent() {
  kit::playClick();
  if (engine::Scene* scene = runningScene()) {
    if (SafeResetPwdLayer* dialog = SafeResetPwdLayer::create()) scene->addChild(dialog, kResetDialogZ);
  }
}

void SafeLayer::touchUnblindPhoneBtnEvent() {
  kit::playClick();
  engine::Scene* scene = runningScene();
  SafeUnBlindPhoneLayer* dialog = scene ? SafeUnBlindPhoneLayer::create() : nullptr;
  if (!dialog) return;
  dialog->setSelector(this, &SafeLayer::changeBlindCalBack);
  scene->addChild(dialog, kChangePhoneZ);
}
