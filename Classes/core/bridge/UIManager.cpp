#include "core/bridge/UIManager.h"

#include "core/Screens.h"
#include "core/bridge/BridgeHooks.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"

namespace {

UIManager* instance = nullptr;

// Calls the hooks when the application has put them in place; before that there is no model to forward to.
template <class Work>
void withHooks(Work work) {
  if (BridgeHooks* hooks = BridgeHooks::current()) work(*hooks);
}

std::string tip(int number) {
  std::string text;
  withHooks([&](BridgeHooks& hooks) { text = hooks.getWebSdkTip(number); });
  return text;
}

}  // namespace

UIManager* UIManager::getInstance() {
  if (!instance) {
    instance = new UIManager();  // its one reference is the singleton's, for the life of the process
    instance->init();
  }
  return instance;
}

bool UIManager::init() {
  engine::logLine("UIManager::init");
  text_.clear();
  return true;
}

std::string UIManager::getWebSdkTip1() { return tip(1); }
std::string UIManager::getWebSdkTip2() { return tip(2); }
std::string UIManager::getWebSdkTip3() { return tip(3); }
std::string UIManager::getWebSdkTip4() { return tip(4); }
std::string UIManager::getWebSdkTip5() { return tip(5); }
std::string UIManager::getWebSdkTip6() { return tip(6); }

void UIManager::openOtherPage(const char*) {}
void UIManager::fastPlay() {
  withHooks([](BridgeHooks& hooks) { hooks.fastPlay(); });
}
void UIManager::showShop() {
  withHooks([](BridgeHooks& hooks) { hooks.showExpBag(); });
}
void UIManager::close() {
  withHooks([](BridgeHooks& hooks) { hooks.closeActivityPage(); });
}
// The screens' busy indicator, which reads "努力加载中~".
void UIManager::showLoading() { core::screens().showBusy("努力加载中~", false); }
void UIManager::closeLoading() { core::screens().closeBusy(); }
void UIManager::reportChatMsg(const char* text) {
  withHooks([&](BridgeHooks& hooks) { hooks.noticeChatHasChange(text ? text : ""); });
}
void UIManager::reportNumInputCode(int value) {
  withHooks([&](BridgeHooks& hooks) { hooks.noticeNumChanged(value); });
}
void UIManager::reportPayResultIndex(int mode) {
  withHooks([&](BridgeHooks& hooks) {
    hooks.setPayMode(mode);
    hooks.payModeCallback();
  });
}

// The desktop's keyboard is the text focus: taking it away closes the keyboard of whichever field held it.
void UIManager::closeKeyBoard() { engine::Director::getInstance()->getKeyDispatcher().setTextFocus(nullptr); }
