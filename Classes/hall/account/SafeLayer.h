#pragma once

#include <string>

#include "engine/scene/Scene.h"
#include "hall/account/CodeCountdown.h"
#include "hall/account/InputHook.h"

class CCHttpPacket;
namespace engine {
class TextField;
class Widget;
}  // namespace engine

/// The account-security page of the user centre, with three tabs: binding a phone (or the bound number once there
/// is one), changing the password (only with a bound phone), and switching the device to another account given
/// its phone and password. Each request shows the busy indicator and is polled to its end; while one is open the
/// page's request buttons do nothing.
class SafeLayer : public engine::Layer {
 public:
  static constexpr const char* kLayout = "zjh_userscene/zjh_safe_layer.json";
  static constexpr const char* kSheet = "zjh_comm/niuniu_common.plist";
  enum Tab { kPhoneTab = 0, kPasswordTab = 1, kAccountTab = 2 };

  static SafeLayer* create();
  bool init() override;
  void onEnter() override;
  void onExit() override;
  bool ccTouchBegan(engine::Touch*) override;

  int currentTab() const { return tab_; }
  bool requestInFlight() const { return inFlight_; }

  void touchPhoneTabEvent() { applyTab(kPhoneTab); }
  void touchPwdTabEvent();
  void touchAccountTabEvent() { applyTab(kAccountTab); }
  /// Always in this order.
  void changeTabStatue(int tab);
  void changeTabLayout(int tab);
  void resetTabLayout(int tab);
  void dealTabPageEvent(int tab);
  void dealTouchEditText(int tab);
  /// The last step of a tab, which has nothing to do on this page.
  void dealSpeciallPageEvent(int) {}

  void touchGetVerifyCodeBtnEvent();
  void touchBlindPhoneBtnEvent();
  void touchChangePwdBtnEvent();
  void touchSwitchUserBtnEvent();
  /// The code button's count, every second while it runs.
  void updateVerifyTimeByPhoneBlind(float);
  bool dealVerifyPhoneBlindText(bool phoneOnly);
  bool dealVerifyChangePwdText();
  bool dealVerifySwichUserText();
  void changeLogin(const std::string& account, const std::string& password);
  void assureChangeUser(int code);
  /// The change-phone dialog's result: the tab is shown again, with the new number.
  void changeBlindCalBack(int) { applyTab(tab_); }
  /// Bound to no control: the password reset and the change of the bound phone.
  void touchForgetPwdBtnEvent();
  void touchUnblindPhoneBtnEvent();

  // The platform's input for the fields (InputHook.h), bound to no control of the page.
  void touchFirstPhoneBgEvent() { inputs_.phone.ask(this, &SafeLayer::dataFirstPhoneCallback); }
  void dataFirstPhoneCallback(int key) { inputs_.phone.take(key); }
  void touchFirstCodeBgEvent() { inputs_.code.ask(this, &SafeLayer::dataFirstCodeCallback); }
  void dataFirstCodeCallback(int key) { inputs_.code.take(key); }
  void touchSecondPhoneBgEvent() { inputs_.account.ask(this, &SafeLayer::dataSecondPhoneCallback); }
  void dataSecondPhoneCallback(int key) { inputs_.account.take(key); }
  void touchFirstPwdBgEvent() { inputs_.bindPassword.ask(this, &SafeLayer::dealFirstPwdCallback); }
  void dealFirstPwdCallback(int key) { inputs_.bindPassword.take(key); }
  void touchOldPwdFirstPwdBgEvent() { inputs_.oldPassword.ask(this, &SafeLayer::dealOldPwdCallback); }
  void dealOldPwdCallback(int key) { inputs_.oldPassword.take(key); }
  void touchNewPwdFirstPwdBgEvent() { inputs_.newPassword.ask(this, &SafeLayer::dealNewPwdCallback); }
  void dealNewPwdCallback(int key) { inputs_.newPassword.take(key); }
  void touchAccountPwdBgEvent() { inputs_.accountPassword.ask(this, &SafeLayer::dealAccountPwdCallback); }
  void dealAccountPwdCallback(int key) { inputs_.accountPassword.take(key); }

 private:
  struct Inputs {
    InputHook phone, code, account, bindPassword, oldPassword, newPassword, accountPassword;
  };
  void makeInputs();
  void stopCountdown();

  void applyTab(int tab);
  engine::Widget* panelOf(int tab) const;
  engine::TextField* field(engine::Widget* panel, const char* name) const;
  std::string textOf(engine::Widget* panel, const char* name) const;
  /// Sets the request-in-flight flag; false when a request is open already.
  bool begin();

  // The page's part of each reply.
  void doObserverPhoneValidServer(const CCHttpPacket& reply);
  void doUpdatePhoneCodeFromServer(const CCHttpPacket& reply);
  void doObserverBlindPhoneServer(const CCHttpPacket& reply);
  void doObserverUpdatePwdServer(const CCHttpPacket& reply);
  void doObserverSwichUserValidServer(const CCHttpPacket& reply);
  void doObserverSwichUserServer(const CCHttpPacket&) { inFlight_ = false; }

  engine::Widget* root_ = nullptr;  // kept by its widget layer
  engine::Widget* phonePanel_ = nullptr;
  engine::Widget* boundPanel_ = nullptr;
  engine::Widget* passwordPanel_ = nullptr;
  engine::Widget* accountPanel_ = nullptr;
  Inputs inputs_;
  CodeCountdown countdown_;
  int tab_ = kPhoneTab;
  bool inFlight_ = false;
};
