#include "RQ_MyGUI/Loading.h"
#include "RQ_MyGUI/MyToast.h"
#include "RQ_MyGUI/RQ_CommAlert.h"
#include "RQ_MyGUI/base/PopUps.h"
#include "app/AppScreens.h"
#include "engine/ui/Text.h"
#include "tests/Classes/RQ_MyGUI/KitFixture.h"

namespace {

struct Owner : engine::Ref {
  std::vector<int> results;
  void onResult(int result) { results.push_back(result); }
};

struct AppScreensTest : test::KitFixture {
  app::AppScreens screens;
  engine::RefPtr<Owner> owner{new Owner};
  AppScreensTest() { owner->release(); }

  static RQ_CommAlert* alert() { return kit::findOnScene<RQ_CommAlert>(RQ_CommAlert::kTag); }
  static std::string content() { return kit::widget<engine::Text>(alert()->panel(), "content")->getString(); }
  core::AlertRequest request(const char* text) const {
    core::AlertRequest made;
    made.text = text;
    made.onResult = {owner.get(), &Owner::onResult};
    return made;
  }
};

TEST_F(AppScreensTest, TheCoresAlertIsTheCommonAlertAndASecondRequestTakesItOver) {
  screens.showAlert(request("真的要退出游戏吗？"));
  ASSERT_NE(alert(), nullptr);
  EXPECT_EQ(content(), "真的要退出游戏吗？");
  EXPECT_EQ(alert()->type(), RQ_CommAlert::kTip);
  core::AlertRequest silent;
  silent.text = "登录鉴权失败";
  screens.showAlert(silent);
  EXPECT_EQ(content(), "登录鉴权失败");
  back();
  EXPECT_EQ(owner->results, std::vector<int>{RQ_CommAlert::kCancel});
  frames(1);

  core::AlertRequest relief = request("亲，您破产了");
  relief.autoConfirm = true;
  relief.frame = 1;
  screens.showAlert(relief);
  EXPECT_EQ(alert()->type(), RQ_CommAlert::kCountdown);
  EXPECT_TRUE(kit::widget(alert()->root(), "middleBg")->isVisible());
  seconds(4.1f);
  EXPECT_EQ(owner->results, (std::vector<int>{RQ_CommAlert::kCancel, RQ_CommAlert::kConfirm}));
  EXPECT_EQ(missing(), std::vector<std::string>{});
}

TEST_F(AppScreensTest, TheBusyIndicatorBlocksOnlyWhenAskedAndTheToastGoesAfterItsTime) {
  screens.showBusy("", true);
  ASSERT_NE(Loading::find(nullptr), nullptr);
  EXPECT_TRUE(Loading::find(nullptr)->isTouchAreaEnabled());
  screens.showBusy("努力加载中~", false);
  EXPECT_FALSE(Loading::find(nullptr)->isTouchAreaEnabled());
  screens.closeBusy();
  EXPECT_EQ(Loading::find(nullptr), nullptr);

  screens.showToast("您已经被禁言！", 1);
  seconds(1.2f);
  EXPECT_NE(kit::findOnScene<MyToast>(MyToast::kTag), nullptr);
  seconds(0.2f);
  EXPECT_EQ(kit::findOnScene<MyToast>(MyToast::kTag), nullptr);
}

}  // namespace
