/*
 * Takes guest accounts through phone binding, password change and reset, account switch, rename
 * and avatar upload. The fixture registers one guest for each test and keeps his session and first
 * credentials. Helpers send the AccountSecurity requests and fetch phone codes from the server
 * itself, because the replies leave them out. Codes are limited and expire by the test clock, so a
 * second code for the same number needs the clock moved on first. Refusals are told apart by the
 * reply's ret value.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "practice/base/HouseRules.h"
#include "tests/practice/support/PracticeFixture.h"

namespace practice::test {
namespace {

using namespace std::chrono_literals;

constexpr const char* kPhone = "13800138000";
constexpr const char* kOtherPhone = "13900139000";

class PracticeAccount : public PracticeFixture {
 protected:
  PracticeAccount() {
    Json::Value registered = registerGuest();
    player = senderOf(registered);
    user = registered["data"]["user"].asString();
    password = registered["data"]["password"].asString();
  }

  // The type picks the operation. As used here, 1 binds a phone, 2 proves the bound one, 3 moves
  // the binding, 4 changes the password, 5 resets it by phone, 6 checks or switches to another
  // account, and 7 asks about a number's state. The parameters come by value, since the type is
  // added to them.
  Json::Value security(const std::string& type, Params params, const Sender& who) {
    params["type"] = type;
    return session("AccountSecurity", who, params);
  }
  Json::Value security(const std::string& type, Params params) { return security(type, std::move(params), player); }

  /// Asks for a code for the number and reads it where the server shows it: on its console.
  std::string codeFor(const std::string& phone) {
    // Counted before the request, so that the check below shows one new console line for the code
    // and no more.
    size_t printed = console.size();
    Json::Value sent = session("SignupCode", player, {{"tel_no", phone}, {"type", int64_t{0}}});
    EXPECT_EQ(sent["ret"].asInt(), 0) << sent;
    EXPECT_EQ(console.size(), printed + 1);
    std::string code = *server->phoneCodes().lastCode(phone);
    EXPECT_NE(console.back().find(code), std::string::npos);
    EXPECT_EQ(sent.toStyledString().find(code), std::string::npos) << "the reply never carries the code";
    return code;
  }

  // Each call asks for a new code, so binding the same number twice needs the code interval to
  // pass in between.
  Json::Value bind(const std::string& phone, const std::string& newPassword) {
    return security("1", {{"tel_no", phone}, {"passwd", newPassword}, {"code", codeFor(phone)}});
  }

  Sender player;
  std::string user;
  std::string password;
};

TEST_F(PracticeAccount, BindingAPhoneSetsThePasswordThatTheNextLoginTakes) {
  EXPECT_EQ(security("7", {{"tel_no", kPhone}})["ret"].asInt(), 0) << "a free number may be bound";
  Json::Value bound = bind(kPhone, "secret77");
  ASSERT_EQ(bound["ret"].asInt(), 0) << bound;
  EXPECT_EQ(bound["data"]["tel_no"].asString(), kPhone);
  EXPECT_EQ(bound["data"]["passwd"].asString(), "secret77");
  EXPECT_EQ(login(user, password)["ret"].asInt(), 302) << "the guest password is gone";
  Json::Value byName = login(user, "secret77");
  ASSERT_EQ(byName["ret"].asInt(), 0);
  EXPECT_EQ(byName["data"]["tel_no"].asString(), kPhone);
  EXPECT_EQ(login(kPhone, "secret77")["data"]["uid"].asInt(), player.uid) << "the phone logs in too";

  Sender other = senderOf(registerGuest());
  EXPECT_EQ(security("7", {{"tel_no", kPhone}}, other)["ret"].asInt(), 809);
  // With is_bind the question is turned round: a number that is bound answers 0, and one that
  // nobody has bound answers 818.
  EXPECT_EQ(security("7", {{"tel_no", kPhone}, {"is_bind", "1"}}, other)["ret"].asInt(), 0);
  EXPECT_EQ(security("7", {{"tel_no", kOtherPhone}, {"is_bind", "1"}}, other)["ret"].asInt(), 818);
}

TEST_F(PracticeAccount, ACodeServesOnceForItsNumberAndExpires) {
  struct Case {
    const char* what;
    // Called only when its row is reached, so each request meets the state that the rows before it
    // have left.
    std::function<Json::Value()> send;
    int ret;
  };
  std::string code = codeFor(kPhone);
  EXPECT_EQ(session("SignupCode", player, {{"tel_no", kPhone}, {"type", int64_t{0}}})["ret"].asInt(), 1)
      << "one code a minute";
  // A guess sure to differ from the real code: 000000, or 111111 should the real one happen to be
  // 000000.
  std::string wrong = code == "000000" ? "111111" : "000000";
  // The order matters. The first four rows are refused and must leave the code usable, because the
  // fifth still binds the phone with it; from then on the code counts as used.
  const Case cases[] = {
      {"a bad number",
       [&] {
         return security("1", {{"tel_no", "1380013"}, {"passwd", "secret77"}, {"code", code}});
       },
       808},
      {"a short password",
       [&] {
         return security("1", {{"tel_no", kPhone}, {"passwd", "abc"}, {"code", code}});
       },
       810},
      {"a wrong code",
       [&] {
         return security("1", {{"tel_no", kPhone}, {"passwd", "secret77"}, {"code", wrong}});
       },
       816},
      {"the code of another number",
       [&] {
         return security("1", {{"tel_no", kOtherPhone}, {"passwd", "secret77"}, {"code", code}});
       },
       816},
      {"the right code",
       [&] {
         return security("1", {{"tel_no", kPhone}, {"passwd", "secret77"}, {"code", code}});
       },
       0},
      {"an unknown type", [&] { return security("9", {}); }, 815},
  };
  for (const auto& row : cases) EXPECT_EQ(row.send()["ret"].asInt(), row.ret) << row.what;

  // A reset with a used code, then with one that outlived its five minutes.
  Sender stranger = senderOf(registerGuest());
  // A used code answers 807 and an expired one 806, so the two refusals stay distinct.
  EXPECT_EQ(security("5", {{"tel_no", kPhone}, {"passwd", "newpass1"}, {"code", code}}, stranger)["ret"].asInt(), 807);
  // The number had its last code at the start of the test, and another is granted only after the
  // interval.
  clock.advance(rules::kPhoneCodeInterval);
  std::string late = codeFor(kPhone);
  clock.advance(rules::kPhoneCodeLife + 1s);
  EXPECT_EQ(security("5", {{"tel_no", kPhone}, {"passwd", "newpass1"}, {"code", late}}, stranger)["ret"].asInt(), 806);
  // No further advance is needed: the life of the late code, five minutes, is already longer than
  // the one-minute wait between codes.
  std::string fresh = codeFor(kPhone);
  // Sent from the stranger's session, yet the new password goes to the account bound to the
  // number, as the login with the player's uid proves.
  Json::Value reset = security("5", {{"tel_no", kPhone}, {"passwd", "newpass1"}, {"code", fresh}}, stranger);
  EXPECT_EQ(reset["ret"].asInt(), 0) << reset;
  EXPECT_EQ(login(kPhone, "newpass1")["data"]["uid"].asInt(), player.uid);
}

TEST_F(PracticeAccount, PasswordChangeSwitchAndPhoneChange) {
  ASSERT_EQ(bind(kPhone, "secret77")["ret"].asInt(), 0);
  EXPECT_EQ(security("4", {{"old_passwd", "wrong77"}, {"passwd", "better88"}})["ret"].asInt(), 819);
  Json::Value changed = security("4", {{"old_passwd", "secret77"}, {"passwd", "better88"}});
  ASSERT_EQ(changed["ret"].asInt(), 0);
  EXPECT_EQ(changed["data"]["passwd"].asString(), "better88");

  Sender other = senderOf(registerGuest());
  Json::Value check = security("6", {{"tel_no", kPhone}, {"passwd", "better88"}, {"is_confirm", "0"}}, other);
  ASSERT_EQ(check["ret"].asInt(), 0);
  EXPECT_FALSE(check["data"].isMember("account")) << "the unconfirmed form does not switch";
  // The password from the binding was replaced by better88 above, so it no longer opens the
  // account.
  EXPECT_EQ(security("6", {{"tel_no", kPhone}, {"passwd", "secret77"}}, other)["ret"].asInt(), 819);
  Json::Value switched = security("6", {{"tel_no", kPhone}, {"passwd", "better88"}}, other);
  // The phone number went in, and the user name of the account behind it comes back.
  EXPECT_EQ(switched["data"]["account"].asString(), user);
  EXPECT_EQ(switched["data"]["passwd"].asString(), "better88");

  // Prove the bound phone, then move the binding to a new number with its own code.
  clock.advance(rules::kPhoneCodeInterval);
  // No number is given: type 1 sends the code to the phone already bound, which is why it is then
  // looked up under that number.
  ASSERT_EQ(session("SignupCode", player, {{"type", int64_t{1}}})["ret"].asInt(), 0);
  std::string oldCode = *server->phoneCodes().lastCode(kPhone);
  // Proving the phone must not use the code up, since the move to the new number presents it again
  // as old_code.
  EXPECT_EQ(security("2", {{"code", oldCode}})["ret"].asInt(), 0);
  // Granted with no clock advance after the previous code, because the wait counts for each number
  // and not for each player.
  std::string newCode = codeFor(kOtherPhone);
  EXPECT_EQ(security("3", {{"tel_no", kOtherPhone}, {"old_code", "nothing"}, {"code", newCode}})["ret"].asInt(), 816);
  // The new code belongs to the other number, yet the answer is 813 and not 816: moving to the
  // number already bound is refused before that mismatch counts. Both codes outlive these two
  // refusals and serve for the real move.
  EXPECT_EQ(security("3", {{"tel_no", kPhone}, {"old_code", oldCode}, {"code", newCode}})["ret"].asInt(), 813);
  Json::Value moved = security("3", {{"tel_no", kOtherPhone}, {"old_code", oldCode}, {"code", newCode}});
  ASSERT_EQ(moved["ret"].asInt(), 0) << moved;
  EXPECT_EQ(server->accounts().find(player.uid)->phone, kOtherPhone);
  EXPECT_EQ(security("2", {{"code", oldCode}}, other)["ret"].asInt(), 812) << "the other player has no phone";
}

TEST_F(PracticeAccount, TheFirstRenameIsFreeLaterOnesCostGoldAndNamesAreUnique) {
  auto modify = [&](const Sender& who, const std::string& name, int64_t sex, const std::string& ps) {
    return session("ModifyInfo", who, {{"name", name}, {"sex", sex}, {"ps", ps}});
  };
  // The die is a four-byte character in UTF-8, so this also shows that such a nickname comes back
  // whole.
  Json::Value first = modify(player, "小明🎲", 2, "你好");
  ASSERT_EQ(first["ret"].asInt(), 0) << first;
  EXPECT_EQ(first["data"]["name"].asString(), "小明🎲");
  EXPECT_EQ(first["data"]["sex"].asInt(), 2);
  EXPECT_EQ(server->wallet().gold(player.uid), rules::kStartingGold);
  // The same name with another sex and signature is no rename, so it costs nothing and the price
  // falls due only with the next new name.
  EXPECT_EQ(modify(player, "小明🎲", 1, "再见")["ret"].asInt(), 0);
  EXPECT_EQ(server->wallet().gold(player.uid), rules::kStartingGold) << "only a new nickname is priced";
  EXPECT_EQ(modify(player, "大明", 1, "")["ret"].asInt(), 0);
  EXPECT_EQ(server->wallet().gold(player.uid), rules::kStartingGold - rules::kNameChangePrice);

  Sender other = senderOf(registerGuest());
  // This would be the other player's free first rename, so the refusal comes from the name being
  // taken and not from his gold.
  Json::Value taken = modify(other, "大明", 1, "");
  EXPECT_EQ(taken["ret"].asInt(), 303);
  EXPECT_FALSE(taken["alertStr"].asString().empty());
  // Thirteen characters are too many; an empty name and one holding a control byte get the same
  // 302, while a sex outside the known values gets 301.
  EXPECT_EQ(modify(other, "一二三四五六七八九十一二三", 1, "")["ret"].asInt(), 302);
  EXPECT_EQ(modify(other, "", 1, "")["ret"].asInt(), 302);
  EXPECT_EQ(modify(other, "好名字", 3, "")["ret"].asInt(), 301);
  EXPECT_EQ(modify(other, std::string("bad\x01name"), 1, "")["ret"].asInt(), 302);
  setMoney(player.uid, 0, 0);
  EXPECT_EQ(modify(player, "二明", 1, "")["ret"].asInt(), 301) << "short of gold for a second rename";
  EXPECT_EQ(server->accounts().find(player.uid)->name, "大明");
}

TEST_F(PracticeAccount, TheReadBackAfterAnUploadTellsOnceThatTheAvatarChanged) {
  std::string target = apiTarget("ModifyImage", Form::Session, standardThree(), player, deployment);
  // Only the eight-byte PNG signature is genuine and plain text follows it, so the upload is
  // accepted without a picture that could be decoded.
  HttpResult upload = http("POST", target, std::string("\x89PNG\r\n\x1a\n", 8) + "rest");
  ASSERT_EQ(parseJson(upload.body)["ret"].asInt(), 0);
  auto account = server->accounts().find(player.uid);
  // The account's own values go back unchanged, which makes ModifyInfo a plain read that neither
  // renames nor costs gold.
  Params same = {{"name", account->name}, {"sex", int64_t{account->sex}}, {"ps", account->signature}};
  Json::Value readBack = session("ModifyInfo", player, same);
  EXPECT_EQ(readBack["data"]["avatar"].asString(), std::to_string(player.uid) + ".png");
  EXPECT_EQ(readBack["data"]["avatar_flag"].asInt(), 1);
  // The first read has used the flag up, so the same request now comes back without it.
  EXPECT_FALSE(session("ModifyInfo", player, same)["data"].isMember("avatar_flag"));
  EXPECT_EQ(session("AchievementUpdate", player)["data"]["head_edit"].asInt(), 1);
}

}  // namespace
}  // namespace practice::test
