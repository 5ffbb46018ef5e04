/*
 * Runs a two-step dialog: the first panel proves the bound phone with a code, the second sends a
 * new number with a code of its own. step_ picks the panel and the request that a code button
 * makes. A tap must pass begin() before it sends anything, and each reply handler calls ended()
 * first, so that the buttons work again after a failure too. The first code is kept in oldCode_
 * because the final request sends it again. A success sets changed_, which lets tellOwner() report
 * to the owner before the dialog closes.
 */
#include "hall/account/SafeUnBlindPhoneLayer.h"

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

constexpr int kShownZ = 11;
constexpr int kHiddenZ = 1;
constexpr int kCodeDigits = 9;
constexpr int kPhoneDigits = 17;
constexpr int kOwnerResult = 0;

// The hidden panel also drops below the other, 1 against 11, so the shown one is on top whatever
// their order in the layout. A null panel is skipped.
void showStep(engine::Widget* panel, bool shown) {
  if (!panel) return;
  panel->setVisible(shown);
  panel->setLocalZOrder(shown ? kShownZ : kHiddenZ);
}

// Both panels use these three names, so one list serves either; a missing button is passed over.
void buttonsTakeTouches(engine::Widget* panel, bool on) {
  for (const char* name : {"code_btn", "cancel_btn", "assure_btn"}) {
    if (engine::Widget* button = engine::findWidgetByName(panel, name)) button->setTouchEnabled(on);
  }
}

}  // namespace

SafeUnBlindPhoneLayer* SafeUnBlindPhoneLayer::create() { return engine::createWith<SafeUnBlindPhoneLayer>(); }

bool SafeUnBlindPhoneLayer::init() {
  if (!initDialog(kLayout, codeLook(CodeCountdown::kKeepOpacity, true))) return false;
  step_ = kProveBoundPhone;
  changed_ = false;
  first_ = widget(panel_, "layout1");
  second_ = widget(panel_, "layout2");
  onTap(panel_, "close", &SafeUnBlindPhoneLayer::touchCloseEvent);
  for (engine::Widget* panel : {first_, second_}) {
    onTap(panel, "cancel_btn", &SafeUnBlindPhoneLayer::touchCloseEvent);
    onTap(panel, "code_btn", &SafeUnBlindPhoneLayer::touchGetCodeEvent);
  }
  // The same button name has two meanings: on the first panel it checks the code, on the second it
  // submits the change.
  onTap(first_, "assure_btn", &SafeUnBlindPhoneLayer::touchNextStepEvent);
  onTap(second_, "assure_btn", &SafeUnBlindPhoneLayer::touchAssreEvent);
  showStep(first_, true);
  showStep(second_, false);
  // Hiding the panel and switching off its buttons are separate steps; the buttons stay off until
  // doCheckCodeServer() turns them on.
  buttonsTakeTouches(second_, false);
  engine::TextField* firstCode = keepField(first_, "code_text", true, "请输入手机验证码");
  engine::TextField* phone = keepField(second_, "phone_text", true, "请输入手机号码");
  engine::TextField* secondCode = keepField(second_, "code_text", true, "请输入手机正确的验证码");
  firstCodeInput_ = InputHook::numeric(firstCode, kCodeDigits);
  phoneInput_ = InputHook::numeric(phone, kPhoneDigits);
  secondCodeInput_ = InputHook::numeric(secondCode, kCodeDigits);
  onTap(first_, "code_bg", &SafeUnBlindPhoneLayer::touchFirstCodeBgEvent, kit::Click::Silent);
  onTap(second_, "phone_bg", &SafeUnBlindPhoneLayer::touchSecondPhoneBgEvent, kit::Click::Silent);
  onTap(second_, "code_bg", &SafeUnBlindPhoneLayer::touchSecondCodeBgEvent, kit::Click::Silent);
  return true;
}

void SafeUnBlindPhoneLayer::touchGetCodeEvent() {
  if (step_ == kProveBoundPhone) {
    if (!begin()) return;
    CCHttpAgent::getInstance()->doGetCode();
    security::poll(requests::kSignupCode.code, {.doneText = "验证码已发送，请注意查收！",
                                                .screen = {this, &SafeUnBlindPhoneLayer::doObserverVerifyCodeServer},
                                                .refusals = security::Refusals::DescOnly});
    return;
  }
  std::string phone = textOf(second_, "phone_text");
  // Checked before begin(), so a refused number leaves the flag clear and the next tap is heard.
  if (const char* refusal = security::newPhoneCodeRefusal(phone, RQ_ZJHModel::getInstance()->telNo)) {
    MyToast::show(refusal, kToastSeconds);
    return;
  }
  if (!begin()) return;
  Loading::startLoading1("");
  CCHttpAgent::getInstance()->doVerifyPhoneNo(phone, true);
  // Two requests in a row: the number is verified first, and only a success there goes on to ask
  // for the code in sendNewPhoneCode().
  security::poll(requests::kVerifyPhoneNo.code, {.screen = {this, &SafeUnBlindPhoneLayer::sendNewPhoneCode}});
}

void SafeUnBlindPhoneLayer::sendNewPhoneCode(const CCHttpPacket& reply) {
  ended();
  if (!kit::SlotPoller::succeeded(reply)) return;
  CCHttpAgent::getInstance()->doGetVerifyCode(textOf(second_, "phone_text"));
  security::poll(requests::kSignupCode.code, {.doneText = "验证码已发送，请注意查收！",
                                              .screen = {this, &SafeUnBlindPhoneLayer::doObserverVerifyCodeServer},
                                              .refusals = security::Refusals::DescOnly});
}

void SafeUnBlindPhoneLayer::doObserverVerifyCodeServer(const CCHttpPacket& reply) {
  ended();
  // step_ still names the panel that asked: on the first step the open request keeps
  // touchNextStepEvent() out, and nothing leads back from the second step to the first.
  if (kit::SlotPoller::succeeded(reply)) startCountdown(widget(stepPanel(), "code_btn"));
}

void SafeUnBlindPhoneLayer::touchNextStepEvent() {
  if (!begin()) return;
  // Not checked here: the server decides on an empty code too.
  oldCode_ = textOf(first_, "code_text");
  CCHttpAgent::getInstance()->doValidCode(oldCode_);
  security::poll(requests::kValidCode.code, {.screen = {this, &SafeUnBlindPhoneLayer::doCheckCodeServer},
                                             .refusals = security::Refusals::DescOnly});
}

void SafeUnBlindPhoneLayer::doCheckCodeServer(const CCHttpPacket& reply) {
  ended();
  if (!kit::SlotPoller::succeeded(reply)) return;
  // step_ changes along with the panels, as touchGetCodeEvent() and stepPanel() go by it.
  step_ = kNewPhone;
  showStep(first_, false);
  showStep(second_, true);
  buttonsTakeTouches(first_, true);
  buttonsTakeTouches(second_, true);
  // Ends a count begun on the first panel's code button; the dialog has one countdown for both
  // steps.
  stopCountdown();
}

void SafeUnBlindPhoneLayer::touchAssreEvent() {
  std::string phone = textOf(second_, "phone_text");
  std::string code = textOf(second_, "code_text");
  if (const char* refusal = security::newPhoneRefusal(phone, code)) {
    MyToast::show(refusal, kToastSeconds);
    return;
  }
  if (!begin()) return;
  Loading::startLoading1("");
  CCHttpAgent::getInstance()->doChangeBlindPhone(phone, oldCode_, code);
  // The bound phone becomes the number that was sent, not what the field holds by the time the reply comes.
  security::poll(requests::kChangeBlindPhone.code,
                 {.apply = [phone](engine::JsonView) { RQ_ZJHModel::getInstance()->telNo = phone; },
                  .doneText = "恭喜你修改绑定手机号成功~",
                  .screen = {this, &SafeUnBlindPhoneLayer::doObserverChangePhoneBlind}});
}

void SafeUnBlindPhoneLayer::doObserverChangePhoneBlind(const CCHttpPacket& reply) {
  ended();
  if (!kit::SlotPoller::succeeded(reply)) return;
  // Set before tellOwner(), which does nothing while it is false.
  changed_ = true;
  tellOwner();
  close();
}

// The owner hears only of a change that the server accepted; closing after the first step alone
// reports nothing.
void SafeUnBlindPhoneLayer::tellOwner() {
  if (changed_ && hasResultCallback()) finish(kOwnerResult);
}

void SafeUnBlindPhoneLayer::touchCloseEvent() {
  tellOwner();
  closeDialog();
}

void SafeUnBlindPhoneLayer::touchCancelEvent() {
  tellOwner();
  close();
}

void SafeUnBlindPhoneLayer::onBack() {
  closeKeyboards();
  touchCloseEvent();
}
