/*
 * Plays through the profile page and its edit dialog against the practice server, and checks the
 * rules for win rates and edits on their own. The window tests act as the player, wait for the
 * toast that reports the server's answer, and then compare the server's account, the local model
 * and the shown page. The page copies the model once a second, so a test that changes the model
 * lets a little over a second pass before it looks.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "RQ_MyGUI/Loading.h"
#include "core/bridge/AppInfo.h"
#include "core/bridge/MiscValue.h"
#include "engine/jni/FakeJavaBridge.h"
#include "hall/account/ProfileRules.h"
#include "hall/account/UserScene.h"
#include "tests/Classes/hall/HallFixture.h"

namespace test {
namespace {

using Profile = HallWindows;

// The smallest picture the server takes: a 1 x 1 PNG.
constexpr unsigned char kPicture[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
    0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0x1f, 0x15, 0xc4, 0x89, 0x00, 0x00, 0x00,
    0x0d, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0xf0, 0x1f, 0x00, 0x05, 0x00, 0x01, 0xff,
    0x89, 0x99, 0x3d, 0x1d, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

TEST_F(Profile, WithoutTheAccountSwitchOnlyTheProfileTabShowsAndMovesDown) {
  player.open("user-centre").back();
  model()->accountSwitch = 0;
  // The scene is opened anew after the switch is cleared, so that it is built with the switch at
  // 0.
  UserScene::open(UserScene::kProfileTab);
  player.run(0.3);
  EXPECT_EQ(shown("account_btn"), nullptr);
  ASSERT_NE(shown("user_btn"), nullptr);
  EXPECT_EQ(shown("user_btn")->getPosition().x, 0);
  EXPECT_EQ(shown("user_btn")->getPosition().y, 241);
}

TEST_F(Profile, ThePageFollowsTheModelEverySecondTheVipBadgeBothWays) {
  player.open("user-centre");
  EXPECT_EQ(textAt("uid"), std::to_string(model()->uid));
  EXPECT_EQ(shown("vip"), nullptr) << "a guest has no VIP level";
  model()->vlevel = 3;
  model()->name = "新名字";
  player.run(1.1);
  EXPECT_EQ(pictureAt("vip"), "vip_big_3.png");
  EXPECT_EQ(textAt("userName"), "新名字");
  // Going back to 0 has to take the badge off a page that already shows it, not just keep it off a
  // fresh one.
  model()->vlevel = 0;
  player.run(1.1);
  EXPECT_EQ(shown("vip"), nullptr);
  expectNothingMissing();
}

TEST(WinRate, IsWholePercentsWithTheGamesWonAndLost) {
  EXPECT_EQ(profile::winRateText(0, 0, "胜%s局 负%s局"), "0%(胜0局 负0局)");
  // The arguments are the games won and the games played: 3 of 7 is 42.86 percent, cut to 42 and
  // not rounded, and 7 - 3 = 4 games are lost.
  EXPECT_EQ(profile::winRateText(3, 7, "胜%s局 负%s局"), "42%(胜3局 负4局)");
  // Only %s is filled in. %d and %n stay as they are, so a text with other format signs cannot
  // make the function read arguments that were not passed.
  EXPECT_EQ(profile::winRateText(1, 2, "%s:%s %d%n"), "50%(1:1 %d%n)") << "nothing else is a format";
}

TEST_F(Profile, AnAvatarUploadEndsInTheStoredPictureOrInItsFailure) {
  struct Case {
    bool pictureOnDisk;
    const char* toast;  // null: none
  };
  for (const Case& row : {Case{true, nullptr}, Case{false, "网络连接失败，请重试！"}}) {
    player.open("user-centre").tap("head_img").until("警告").run(0.3).tap("smallBg/assure");
    const int uid = model()->uid;
    EXPECT_FALSE(harness.java().callsOf("showAvatarDialog").empty());
    const std::string path = AppInfo::getAvatarPath(uid);
    // The first round leaves its picture at this path; without the removal the second round would
    // find it and not fail.
    std::filesystem::remove(path);
    if (row.pictureOnDisk)
      std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(kPicture), sizeof kPicture);
    // Cleared so that the 1 expected below can come only from this round.
    model()->avatarChanged = 0;
    // The bridge merely records the call that shows the chooser, so the test gives the chooser's
    // answer itself. The picture has to be in place first, because the page may start the upload
    // as soon as it sees this value.
    MiscValue::avatar = 2;  // the chooser saved a picture
    if (row.toast) toast(row.toast);
    // The loading window goes away on success and on failure alike, so its absence marks the end
    // of the upload in both rounds.
    ASSERT_TRUE(harness.runUntil([] { return Loading::find(nullptr) == nullptr; }, 5));
    player.run(0.5);
    EXPECT_EQ(model()->avatarChanged, 1) << "the halls rebuild their avatar either way";
    if (row.pictureOnDisk) {
      EXPECT_EQ(player.account().avatar, std::to_string(uid) + ".png");
      EXPECT_EQ(model()->avatar, player.account().avatar);
    }
  }
}

TEST_F(Profile, SavingWithNothingChangedClosesAndSendsNothing) {
  // Typing adds to the nickname already in the field. The name plus a blank is the old name again
  // once spaces are removed, so it counts as unchanged.
  player.open("profile-edit").type("nicheng_text", " ").tap("assure_btn");
  toast("保存成功");
  player.run(0.3);
  EXPECT_EQ(shown("nicheng_text"), nullptr);
  EXPECT_EQ(server().accounts().counter(model()->uid, "name_edit"), 0);
}

TEST_F(Profile, ASexChangeAloneIsSavedAndTheProfileShowsItWithinASecond) {
  player.open("profile-edit");
  // The guest's sex is not fixed, so the test presses whichever button is the other one; a press
  // on the current sex would change nothing.
  const bool wasMale = model()->sex == 1;
  player.tap(wasMale ? "woman_bg" : "man_bg").tap("assure_btn");
  toast("保存成功");
  const int now = wasMale ? 2 : 1;
  EXPECT_EQ(player.account().sex, now);
  EXPECT_EQ(model()->sex, now);
  EXPECT_EQ(model()->avatarChanged, 1);
  EXPECT_EQ(server().accounts().counter(model()->uid, "name_edit"), 0) << "the nickname did not change";
  player.run(1.1);
  EXPECT_EQ(pictureAt("sex"), wasMale ? "zjh_userscene/nn_sex_women.png" : "zjh_userscene/nn_sex_men.png");
}

TEST_F(Profile, ANicknameIsSentWithoutItsSpacesAndASecondOneCostsGold) {
  player.open("profile-edit");
  const std::string before = model()->name;
  player.type("nicheng_text", " 好 的").tap("assure_btn");
  toast("保存成功");
  // The typed text follows the old name, and both of its spaces are gone.
  EXPECT_EQ(player.account().name, before + "好的");
  EXPECT_EQ(model()->name, player.account().name);

  // Pays away the whole balance, so that the price of the second change cannot be met, whatever it
  // is.
  server().wallet().pay(model()->uid, server().wallet().gold(model()->uid));
  player.open("profile-edit").type("nicheng_text", "人").tap("assure_btn");
  toast("金币不足");
  EXPECT_NE(shown("nicheng_text"), nullptr) << "a refused save leaves the dialog open";
}

TEST(EditChecks, NicknamesAndSignaturesAreMeasuredAndLookedThroughInOrder) {
  // The rules take their three measures as functions, so small ones can stand in here: length
  // counts bytes, "bad" is a sensitive word and "zz" a shielded one.
  const profile::TextChecks checks{
      .length = [](const std::string& text) { return static_cast<int>(text.size()); },
      .sensitive = [](const std::string& text) { return text.find("bad") != std::string::npos; },
      .shielded = [](const std::string& text) { return text.find("zz") != std::string::npos; }};
  struct Case {
    std::string nickname, signature;
    const char* refusal;  // null: may be sent
  };
  // Nicknames of 5 to 12 pass, while 4 and 13 are refused; a signature may have 50. The row with
  // "ab" and "bad" breaks two rules and gets the nickname's refusal, so the nickname is judged
  // before the signature. Sensitive and shielded words have separate texts for a nickname but
  // share one for a signature.
  const Case cases[] = {
      {"abcd", "", "昵称必须大于4个字符"},
      {"abcde", "", nullptr},
      {"abcdefghijkl", "", nullptr},
      {"abcdefghijklm", "", "昵称不能大于12个字符"},
      {"ab", "bad", "昵称必须大于4个字符"},
      {"xxbad", "", "昵称中不能包含敏感词汇"},
      {"xxzzx", "", "昵称不允许带禁用词"},
      {"abcde", "zz", "签名不允许带禁用词"},
      {"abcde", "bad", "签名不允许带禁用词"},
      {"abcde", std::string(50, 's'), nullptr},
      {"abcde", std::string(51, 's'), "签名不允许超过50个字符"},
  };
  for (const Case& row : cases) {
    auto refusal = profile::editRefusal(row.nickname, row.signature, checks);
    if (row.refusal) {
      // Ends the test if there is no refusal, since the next line reads through it.
      ASSERT_TRUE(refusal) << row.nickname;
      EXPECT_STREQ(refusal->text, row.refusal) << row.nickname;
    } else {
      EXPECT_FALSE(refusal) << row.nickname << (refusal ? refusal->text : "");
    }
  }
}

}  // namespace
}  // namespace test
