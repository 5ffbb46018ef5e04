/*
 * Takes a player through binding a phone, changing and resetting the password, switching accounts
 * and moving the binding, against the practice server, and checks the limits of the forms on their
 * own. Codes are read from the server's console, so a test waits for the toast that confirms the
 * sending before it types one. Several tests leave the page or edit a field between request and
 * reply, because what gets saved must be what was sent. The server's limit of one code a minute
 * for each number decides where tests let time pass.
 */
#include <gtest/gtest.h>

#include "core/bridge/UIManager.h"
#include "core/model/SavedAccount.h"
#include "engine/ui/TextField.h"
#include "hall/account/SafeLayer.h"
#include "hall/account/SafeUnBlindPhoneLayer.h"
#include "hall/account/SecurityRules.h"
#include "practice/accounts/Account.h"
#include "tests/Classes/hall/HallFixture.h"

namespace test {
namespace {

// Eleven digits and eight characters lie within the limits of every form, which the table in
// SecurityChecks tries out.
constexpr const char* kPhone = "13800000001";
constexpr const char* kPassword = "first123";
// The server sends a number one code a minute.
constexpr double kCodeGap = 61;

struct Security : HallWindows {
  /// Binds the player's phone with a password, as he does on the phone tab.
  void bind(const std::string& phone, const std::string& password) {
    // Leaves the security page open, and uses up the phone's code for this minute: a test that
    // needs another code for the same number has to let kCodeGap pass first.
    player.open("account-security")
        .type("phone_cnt/phone_text", phone)
        .type("phone_cnt/pwd_text", password)
        .tap("phone_cnt/code_btn");
    // Waiting for this toast means the code is on the console by the time codeSentTo looks;
    // sooner, it would find none and throw.
    toast("验证码已发送，请注意查收！");
    player.type("phone_cnt/code_text", codeSentTo(phone)).tap("blind_btn");
    toast("恭喜您绑定手机号码成功~");
  }
  /// Another account, bound to the phone, with the password.
  practice::Account other(const std::string& phone, const std::string& password) {
    // Created directly on the server, so it costs no code and leaves the player's own login alone.
    // The names come from the phone to keep accounts apart: 13900000002 gives other_13900000002
    // and a nickname ending in 0002. The phone needs at least 7 characters, or substr throws.
    practice::Account account;
    account.user = "other_" + phone;
    account.name = "别的玩家" + phone.substr(7);
    account.phone = phone;
    return server().accounts().create(account, password);
  }
  static std::string savedPassword() {
    auto saved = core::loadSavedAccount();
    return saved ? saved->password : "(none)";
  }
  /// The code button just pressed counts down on its tip, untouchable, and takes touches again after 59 s.
  void expectRestsFiftyNineSeconds(const std::string& button, const std::string& tip) {
    // Has to be called within a second of the press, before the count drops to 58. After 58
    // seconds it reads 1, and one more removes the tip and frees the button.
    EXPECT_EQ(textAt(button + "/tip"), tip + "(59)");
    EXPECT_FALSE(touchable(button));
    player.run(58);
    EXPECT_EQ(textAt(button + "/tip"), tip + "(1)");
    player.run(1);
    EXPECT_EQ(shown(button + "/tip"), nullptr);
    EXPECT_TRUE(touchable(button));
  }
  SafeLayer* page() {
    // Finds the page by its type among the visible nodes and throws when there is none, so callers
    // need no null check. The scene owns the page; ask again after it was closed and reopened.
    for (engine::Node* node : harness::visibleNodes(player.scene())) {
      if (auto* found = dynamic_cast<SafeLayer*>(node)) return found;
    }
    throw harness::Failure("no security page shows");
  }
};

TEST_F(Security, ABoundPhoneKeepsThePasswordItWasBoundWithAndOpensThePasswordTab) {
  player.open("account-security").tap("pwd_tab");
  toast("请绑定手机号~");
  EXPECT_EQ(page()->currentTab(), SafeLayer::kPhoneTab);

  bind(kPhone, kPassword);
  EXPECT_EQ(model()->telNo, kPhone);
  // The password is looked for on the device and on the server, since a login with the saved one
  // works only if the two agree.
  EXPECT_EQ(savedPassword(), kPassword);
  EXPECT_TRUE(server().accounts().passwordMatches(model()->uid, kPassword));
  EXPECT_EQ(textAt("bang_phone"), kPhone);
  player.tap("pwd_tab");
  EXPECT_EQ(page()->currentTab(), SafeLayer::kPasswordTab);
  expectNothingMissing();
}

TEST_F(Security, TheCodeButtonRestsFiftyNineSecondsOrUntilTheTabChanges) {
  player.open("account-security").type("phone_cnt/phone_text", kPhone).tap("phone_cnt/code_btn");
  toast("验证码已发送，请注意查收！");
  expectRestsFiftyNineSeconds("phone_cnt/code_btn", "重发");

  // The button is free after 59 seconds, a little before the server's minute is over; these 2
  // bring the wait to 61.
  player.run(2).tap("phone_cnt/code_btn");  // the server sends one a minute
  toast("验证码已发送，请注意查收！");
  player.tap("account_tab").tap("phone_tab");
  EXPECT_TRUE(touchable("phone_cnt/code_btn")) << "a tab change ends the count";
}

TEST_F(Security, AnAcceptedPasswordIsSavedThoughThePageMovedOnBeforeTheReply) {
  bind(kPhone, kPassword);
  const char* leaving[] = {"tab change", "close"};
  std::string password = kPassword;
  for (const char* how : leaving) {
    // Each round starts from the password the last one set: first123 becomes second12, and
    // second12 becomes third123.
    const std::string next = password == kPassword ? "second12" : "third123";
    player.tap("pwd_tab").type("old_text", password).type("new_text", next);
    // Lets no frame pass, so no reply can have been read when the player starts to leave the page.
    tapAtOnce("pwd_cnt/assure_btn");
    if (std::string(how) == "close") {
      player.back();
    } else {
      tapAtOnce("account_tab");
    }
    toast("恭喜您修改密码成功~");
    EXPECT_EQ(savedPassword(), next) << how;
    EXPECT_TRUE(server().accounts().passwordMatches(model()->uid, next)) << how;
    password = next;
    // The next round begins on an open security page, as bind left it for the first.
    player.open("account-security");
  }
}

TEST_F(Security, SwitchingToAnotherAccountSavesItAndLogsInAgain) {
  const practice::Account target = other("13900000002", "secret88");
  // This player has no phone bound, so a warning comes up, and the switch goes ahead only after it
  // is confirmed.
  player.open("account-security")
      .tap("account_tab")
      .type("account_text", "13900000002")
      .type("account_cnt/pwd_text", "secret88")
      .tap("account_cnt/assure_btn")
      .until("没有绑定手机号码")
      .run(0.3)
      .tap("smallBg/assure");
  ASSERT_TRUE(harness.runUntil([] { return core::loadSavedAccount()->password == "secret88"; }, 5));
  // What is saved is the account's user name, not the phone that was typed to find it.
  EXPECT_EQ(core::loadSavedAccount()->account, target.user);
  ASSERT_TRUE(harness.runUntil([&] { return model()->uid == target.uid; }, 10)) << "the first scene logs in with it";
}

TEST_F(Security, APasswordResetSavesWhatWasSentAndOnlyForTheBoundPhone) {
  bind(kPhone, kPassword);
  other("13900000003", "theirs12");
  struct Case {
    const char* phone;
    const char* password;
    const char* saved;
  };
  // bind has just used a code for kPhone, and the second row needs another one for the same
  // number.
  player.run(kCodeGap);
  // The first row resets someone else's account: the server accepts it, but the password saved
  // here stays first123. The second resets the player's own, so the saved one has to follow.
  for (const Case& row : {Case{"13900000003", "reset123", kPassword}, Case{kPhone, "reset456", "reset456"}}) {
    player.open("password-reset").type("bg/phone_text", row.phone).tap("bg/code_btn");
    toast("验证码已发送，请注意查收！");
    player.type("bg/code_text", codeSentTo(row.phone)).type("bg/pwd_text", row.password);
    tapAtOnce("bg/assure_btn");
    // By the time the reply is read the field holds other text, so a save taken from the field
    // instead of the request would fail the check below.
    player.type("bg/pwd_text", "typedon");  // after the request went
    toast("恭喜你重置密码成功~");
    EXPECT_EQ(savedPassword(), row.saved) << row.phone;
    EXPECT_NE(shown("bg/phone_text"), nullptr) << "the dialog stays open";
  }
}

TEST_F(Security, TheResetDialogsCodeButtonRestsGreyAndComesBackGreen) {
  bind(kPhone, kPassword);
  player.run(kCodeGap);
  player.open("password-reset").type("bg/phone_text", kPhone).tap("bg/code_btn");
  toast("验证码已发送，请注意查收！");
  EXPECT_EQ(pictureAt("bg/code_btn"), "gongyong_putonganniu2_huise.png");
  expectRestsFiftyNineSeconds("bg/code_btn", "再次获取");
  EXPECT_EQ(pictureAt("bg/code_btn"), "gongyong_putonganniu2_lvse.png");
}

TEST_F(Security, TheBindingMovesToTheNumberThatWasSent) {
  bind(kPhone, kPassword);
  player.run(kCodeGap).open("change-phone").tap("layout1/code_btn");
  toast("验证码已发送，请注意查收！");
  player.type("layout1/code_text", codeSentTo(kPhone)).tap("layout1/assure_btn");
  // The second step first tries the number that is already bound, which is refused with a text of
  // its own and moves nothing.
  player.type("layout2/phone_text", kPhone).tap("layout2/code_btn");
  toast("该手机号与当前绑定手机号一致~");

  const std::string next = "13700000004";
  auto* phone = dynamic_cast<engine::TextField*>(shown("layout2/phone_text"));
  ASSERT_NE(phone, nullptr);
  // Typing would add to the number already in the field, so the text is replaced directly.
  phone->setString(next);
  player.tap("layout2/code_btn");
  toast("验证码已发送，请注意查收！");
  player.type("layout2/code_text", codeSentTo(next));
  // No frame passes here, so the reply is still unread and the field that phone points to still
  // exists for the next line.
  tapAtOnce("layout2/assure_btn");
  phone->setString("13700000009");  // typed on after the request went
  toast("恭喜你修改绑定手机号成功~");
  EXPECT_EQ(model()->telNo, next);
  EXPECT_EQ(player.account().phone, next);
  EXPECT_EQ(textAt("bang_phone"), next) << "the page shows the new number";
}

TEST(SecurityChecks, TheLimitsOfEachForm) {
  struct Case {
    const char* what;
    const char* refusal;
    const char* expected;  // null: may be sent
  };
  // The forms differ in the longest phone they take: binding refuses 13 bytes, a new phone 14 and
  // a reset 15, so each needs a length of its own here.
  const std::string phone12(12, '1'), phone13(13, '1'), phone14(14, '1'), phone15(15, '1');
  // bindRefusal gets the password's length separately from its text. With true as the last
  // argument just the number is judged, so an empty password and code pass.
  const Case cases[] = {
      {"bind, 12-byte phone", security::bindRefusal(phone12, "abcdef", 6, "1", false), nullptr},
      {"bind, 13-byte phone", security::bindRefusal(phone13, "abcdef", 6, "1", false), "请输入正确的手机号码"},
      {"bind, password of 5", security::bindRefusal(phone12, "abcde", 5, "1", false),
       "新密码格式不对，长度为6-16位，请重新输入"},
      {"bind, no code", security::bindRefusal(phone12, "abcdef", 6, "", false), "验证码不能为空"},
      {"bind, number alone", security::bindRefusal(phone12, "", 0, "", true), nullptr},
      {"change, 6 and 16", security::passwordChangeRefusal("abcdef", std::string(16, 'x')), nullptr},
      {"change, same twice", security::passwordChangeRefusal("abcdef", "abcdef"),
       "新旧密码输入相同哦，请重新输入新密码~"},
      {"change, old of 17", security::passwordChangeRefusal(std::string(17, 'x'), "abcdef"), "请输入正确的原始密码~"},
      {"switch, 6-byte phone", security::switchRefusal("123456", "abcdef", ""), nullptr},
      {"switch, 15-byte phone", security::switchRefusal(phone15, "abcdef", ""), "请输入正确的手机号码~"},
      {"switch, the bound phone", security::switchRefusal(phone14, "abcdef", phone14),
       "该手机号已经登录本设备，不需要重新登录~"},
      {"reset, 14-byte phone", security::resetRefusal(phone14, "1", "abcdef"), nullptr},
      {"reset, 15-byte phone", security::resetRefusal(phone15, "1", "abcdef"), "请输入正确的手机号码"},
      {"reset, 16-byte password", security::resetRefusal(phone14, "1", std::string(16, 'x')), nullptr},
      {"new phone code, 14 bytes", security::newPhoneCodeRefusal(phone14, ""), nullptr},
      {"new phone, 13 bytes", security::newPhoneRefusal(phone13, "1"), nullptr},
      {"new phone, 14 bytes", security::newPhoneRefusal(phone14, "1"), "请输入正确的手机号码~"},
      {"new phone, no code", security::newPhoneRefusal(phone13, ""), "请输入完整的验证码~"},
  };
  for (const Case& row : cases) {
    if (row.expected) {
      EXPECT_STREQ(row.refusal, row.expected) << row.what;
    } else {
      // The refusal is printed only when this check fails, and then it is not null.
      EXPECT_EQ(row.refusal, nullptr) << row.what << ": " << row.refusal;
    }
  }
  EXPECT_STREQ(security::resultText(816), "验证码错误~");
  // A result without a text of its own gives null, so callers have to check before showing it.
  EXPECT_EQ(security::resultText(820), nullptr);
}

TEST_F(Security, ThePlatformsInputFillsTheFieldThatAskedForIt) {
  player.open("account-security");
  SafeLayer* security = page();
  // Searches the whole page by name instead of the visible nodes, because the fields read below
  // lie on different tabs.
  const auto text = [security](const char* name) {
    auto* field = dynamic_cast<engine::TextField*>(engine::findWidgetByName(security, name));
    return field ? field->getString() : std::string("(none)");
  };
  // A text comes back whole, without its spaces and line breaks; an empty one leaves the field as it was.
  security->touchOldPwdFirstPwdBgEvent();
  // The report does not say which field it is for; the touch on a field's background just before
  // decides that, so it has to come first.
  UIManager::getInstance()->reportChatMsg(" old 123\n");
  EXPECT_EQ(text("old_text"), "old123");
  // Nothing is left of this text once its space and line break are removed, so it counts as empty.
  UIManager::getInstance()->reportChatMsg(" \n");
  EXPECT_EQ(text("old_text"), "old123");
  // Digits go one by one into the field whose background asked last.
  security->touchFirstCodeBgEvent();
  for (int key : {4, 2}) UIManager::getInstance()->reportNumInputCode(key);
  EXPECT_EQ(text("code_text"), "42");
  EXPECT_EQ(text("new_text"), "");
}

}  // namespace
}  // namespace test
