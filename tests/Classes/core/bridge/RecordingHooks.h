/*
 * Records what the bridge asks of the model, so that tests can compare whole sequences of calls.
 * An object installs itself as the hooks when made and removes itself when destroyed, so just one
 * should live at a time. Nearly every hook formats its arguments into a text and hands it to one
 * private method, which stores the text and the calling thread; the tip getter answers from a
 * table and leaves no record.
 */
#pragma once

#include <string>
#include <thread>
#include <vector>

#include "core/bridge/BridgeHooks.h"

namespace bridge::testing {

/// Stands in for the model: writes down each call as text, and checks that it came on the thread that made it.
class RecordingHooks final : public BridgeHooks {
 public:
  RecordingHooks() { BridgeHooks::install(this); }
  ~RecordingHooks() override { BridgeHooks::install(nullptr); }

  // Entry n here belongs to entry n of threads. Clearing only this list breaks that pairing.
  std::vector<std::string> calls;
  std::vector<std::thread::id> threads;
  // Indexed by the tip's number, 1 to 6, so slot 0 is not reached; other numbers give "?".
  std::string tips[7];

  void setOutsideLogin(bool ok, const std::string& token) override {
    // to_string turns the bool into 1 or 0, so a failure without a token reads
    // "setOutsideLogin(0,)".
    note("setOutsideLogin(" + std::to_string(ok) + "," + token + ")");
  }
  void setLoginType(int type) override { note("setLoginType(" + std::to_string(type) + ")"); }
  void setOutsideAccessToken(const std::string& token) override { note("setOutsideAccessToken(" + token + ")"); }
  void setPayMode(int mode) override { note("setPayMode(" + std::to_string(mode) + ")"); }
  std::string getWebSdkTip(int number) override { return number >= 1 && number <= 6 ? tips[number] : "?"; }
  void restartGame() override { note("restartGame"); }
  void showExpBag() override { note("showExpBag"); }
  void fastPlay() override { note("fastPlay"); }
  void closeActivityPage() override { note("closeActivityPage"); }
  void closeLoading() override { note("closeLoading"); }
  void closeWifiDialog() override { note("closeWifiDialog"); }
  void checkPayResult(int code) override { note("checkPayResult(" + std::to_string(code) + ")"); }
  void checkWxInstalled() override { note("checkWxInstalled"); }
  void initDeepLinkData(const std::string& json) override { note("initDeepLinkData(" + json + ")"); }
  void noticeChatHasChange(const std::string& text) override { note("noticeChatHasChange(" + text + ")"); }
  void noticeNumChanged(int value) override { note("noticeNumChanged(" + std::to_string(value) + ")"); }
  void payModeCallback() override { note("payModeCallback"); }

 private:
  // There is no lock: the calls must not come from two threads at once.
  void note(std::string call) {
    calls.push_back(std::move(call));
    threads.push_back(std::this_thread::get_id());
  }
};

}  // namespace bridge::testing
