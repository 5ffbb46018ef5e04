#include "hall/account/SafeResetPwdLayer.h"

#include "RQ_MyGUI/Loading.h"
#include "RQ_MyGUI/MyToast.h"
#include "RQ_MyGUI/base/SlotPoller.h"
#include "core/model/RQ_ZJHModel.h"
#include "engine/ui/TextField.h"
#include "hall/account/SecurityPoll.h"
#include "hall/account/SecurityRules.h"
#include "net/http/CCHttpAgent.h"
#include "net/http/RequestCatalogue.h"

namespace {

constexpr int kPhoneDigits = 15;
constexpr int kCodeDigits = 9;
constexpr int kPasswordInput = 2;
constexpr int kTipOpacity = 45;

}  // namespace

SafeResetPwdLayer* SafeResetPwdLayer::create() { return engine::createWith<SafeResetPwdLayer>(); }

bool SafeResetPwdLayer::init() {
  if (!initDialog(kLayout, codeLook(kTipOpacity, false))) return false;
  onTap(panel_, "close", &SafeResetPwdLayer::touchCloseEvent);
  onTap(panel_, "cancel_btn", &SafeResetPwdLayer::touchCloseEvent);
  onTap(panel_, "code_btn", &SafeResetPwdLayer::touchGetCodeEvent);
  onTap(panel_, "assure_btn", &SafeResetPwdLayer::touchAssreEvent);
  engine::TextField* phone = keepField(panel_, "phone_text", true, "请输入手机号码");
  engine::TextField* code = keepField(panel_, "code_text", true, "请输入手机验证码");
  engine::TextField* password = keepField(panel_, "pwd_text", false, "请输入6-16位字母数字组合密码");
  phoneInput_ = InputHook::numeric(phone, kPhoneDigits);
  codeInput_ = InputHook::numeric(code, kCodeDigits);
  passwordInput_ = InputHook::text(password, kPasswordInput, "请输入6-16位新密码");
  onTap(panel_, "phone_bg", &SafeResetPwdLayer::touchPhoneBgEvent, kit::Click::Silent);
  onTap(panel_, "code_bg", &SafeResetPwdLayer::touchCodeBgEvent, kit::Click::Silent);
  onTap(panel_, "pwd_bg", &SafeResetPwdLayer::touchPwdBgEvent, kit::Click::Silent);
  return true;
}

void SafeResetPwdLayer::touchGetCodeEvent() {
  if (const char* refusal = security::resetCodeRefusal(textOf(panel_, "phone_text"))) {
    MyToast::show(refusal, kToastSeconds);
    return;
  }
  if (!begin()) return;
  CCHttpAgent::getInstance()->doVerifyPhoneNo(textOf(panel_, "phone_text"), false);
  security::poll(requests::kVerifyPhoneNo.code, {.screen = {this, &SafeResetPwdLayer::doObserverPhoneValidServer}});
}

void SafeResetPwdLayer::doObserverPhoneValidServer(const CCHttpPacket& reply) {
  ended();
  if (!kit::SlotPoller::succeeded(reply)) return;
  CCHttpAgent::getInstance()->doGetVerifyCode(textOf(panel_, "phone_text"));
  security::poll(requests::kSignupCode.code, {.doneText = "验证码已发送，请注意查收！",
                                              .screen = {this, &SafeResetPwdLayer::doObserverVerifyCodeServer}});
}

void SafeResetPwdLayer::doObserverVerifyCodeServer(const CCHttpPacket& reply) {
  if (kit::SlotPoller::succeeded(reply)) startCountdown(widget(panel_, "code_btn"));
}

void SafeResetPwdLayer::touchAssreEvent() {
  std::string phone = textOf(panel_, "phone_text");
  std::string password = textOf(panel_, "pwd_text");
  std::string code = textOf(panel_, "code_text");
  if (const char* refusal = security::resetRefusal(phone, code, password)) {
    MyToast::show(refusal, kToastSeconds);
    return;
  }
  if (!begin()) return;
  Loading::startLoading1("");
  CCHttpAgent::getInstance()->doResetPwd(phone, password, code);
  // What is saved is what was sent: the player may have typed on by the time the reply comes.
  security::poll(requests::kResetPwd.code, {.apply =
                                                [phone, password](engine::JsonView) {
                                                  if (phone == RQ_ZJHModel::getInstance()->telNo)
                                                    security::savePassword(password);
                                                },
                                            .doneText = "恭喜你重置密码成功~",
                                            .screen = {this, &SafeResetPwdLayer::doObserverResetServer}});
}
