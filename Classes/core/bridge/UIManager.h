#pragma once

#include <string>

#include "engine/scene/Node.h"

/// A facade through which code outside the game's own screens reads texts and reports what the player did: web-kit
/// tips, quick start, the shop, the busy indicator, typed text and numbers, the chosen pay mode, the keyboard. Each
/// operation forwards to the model (BridgeHooks) or to the screens' busy indicator. One instance, kept for the
/// process; main thread only.
class UIManager : public engine::Node {
 public:
  static UIManager* getInstance();

  virtual bool init();

  std::string getWebSdkTip1();
  std::string getWebSdkTip2();
  std::string getWebSdkTip3();
  std::string getWebSdkTip4();
  std::string getWebSdkTip5();
  std::string getWebSdkTip6();

  void openOtherPage(const char* page);
  void fastPlay();
  void showShop();
  void close();
  void showLoading();
  void closeLoading();
  void reportChatMsg(const char* text);
  void reportNumInputCode(int value);
  void reportPayResultIndex(int mode);
  void closeKeyBoard();

 protected:
  UIManager() = default;
  ~UIManager() override = default;

 private:
  std::string text_;
};
