/*
 * Connects the bridge's hook interface to the model singleton, so that reports from the platform
 * side become field writes or method calls on the model. The hook object holds no state of its own
 * and looks the model up on every call.
 */
#include "core/model/ModelBridgeHooks.h"

#include "core/bridge/BridgeHooks.h"
#include "core/model/RQ_ZJHModel.h"

namespace core {

namespace {

/// Each hook is the model's field or operation of the same name.
class ModelHooks final : public BridgeHooks {
 public:
  void setOutsideLogin(bool ok, const std::string& token) override {
    model()->outsideLoginOk = ok;
    model()->outsideToken = token;
  }
  void setLoginType(int type) override { model()->loginType = type; }
  void setOutsideAccessToken(const std::string& token) override { model()->outsideAccessToken = token; }
  void setPayMode(int mode) override { model()->payMode = mode; }
  std::string getWebSdkTip(int number) override {
    RQ_ZJHModel* m = model();
    // Pointers spare copying all six strings for one answer. The array is filled anew on each
    // call, so tips changed by a later configuration are seen.
    const std::string* tips[] = {&m->websdkTip1, &m->websdkTip2, &m->websdkTip3,
                                 &m->websdkTip4, &m->websdkTip5, &m->websdkTip6};
    // Numbers start at 1 and the array at 0, so number 3 reads tips[2]; numbers outside 1 to 6
    // give an empty string.
    return number >= 1 && number <= 6 ? *tips[number - 1] : "";
  }
  void restartGame() override { RQ_ZJHModel::restartGame(); }
  void showExpBag() override { model()->showExpBag(); }
  void fastPlay() override { model()->fastPlay(); }
  void closeActivityPage() override { model()->closeActivityPage(); }
  void closeLoading() override { model()->closeLoading(); }
  void closeWifiDialog() override { model()->closeWifiDialog(); }
  void checkPayResult(int code) override { model()->checkPayResult(code); }
  void checkWxInstalled() override { model()->checkWxInstalled(); }
  // The model gets a pointer into the caller's string, which must not be kept beyond that string's
  // life.
  void initDeepLinkData(const std::string& json) override { model()->initDeepLinkData(json.c_str()); }
  void noticeChatHasChange(const std::string& text) override { model()->noticeChatHasChange(text.c_str()); }
  void noticeNumChanged(int value) override { model()->noticeNumChanged(value); }
  void payModeCallback() override { model()->payModeCallback(); }

 private:
  static RQ_ZJHModel* model() { return RQ_ZJHModel::getInstance(); }
};

}  // namespace

void installModelBridgeHooks() {
  // Built on the first call; a repeated call installs the same object again.
  static ModelHooks hooks;  // lives as long as the process, like the model
  BridgeHooks::install(&hooks);
}

}  // namespace core
