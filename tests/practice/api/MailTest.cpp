/*
 * Tests a player's mailbox through EmailList and EmailReadGet. Each test registers its own guests
 * and reads their mails newest first, so index 0 is the gift with gold and index 2 a notice with
 * nothing attached. Claims are checked in the reply, in the wallet and in the list as it stands
 * afterwards.
 */
#include <gtest/gtest.h>

#include "tests/practice/support/PracticeFixture.h"

namespace practice::test {
namespace {

struct PracticeMail : PracticeFixture {
  /// The mailbox asks with `need_content`, the hall's new-mail check with `needContent`.
  Json::Value box(const Sender& player, const char* kind) { return session("EmailList", player, {{kind, int64_t{1}}}); }
};

TEST_F(PracticeMail, TheFirstLookFindsTheWelcomeMailsOnceNewestFirstAndOnlyTheBoxGetsTheirTexts) {
  Sender player = senderOf(registerGuest());
  Json::Value mails = box(player, "need_content")["data"];
  ASSERT_EQ(mails["emails"].size(), 3u);
  EXPECT_EQ(mails["unread_nu"].asInt(), 3);
  EXPECT_EQ(mails["emails"][0]["title"].asString(), "新手见面礼");
  EXPECT_EQ(mails["emails"][0]["attach"]["money"].asInt(), 5'000);
  EXPECT_EQ(mails["emails"][0]["has_attach"].asInt(), 1);
  EXPECT_EQ(mails["emails"][2]["has_attach"].asInt(), 0);
  EXPECT_FALSE(mails["emails"][0]["content"].asString().empty());
  // The times must differ, not only fall in order; equal times would fail here.
  EXPECT_GT(mails["emails"][0]["create_time"].asInt64(), mails["emails"][1]["create_time"].asInt64());
  Json::Value check = box(player, "needContent")["data"];
  EXPECT_EQ(check["emails"].size(), 3u) << "welcome mails are sent once";
  EXPECT_TRUE(check["emails"][0]["content"].asString().empty());
}

TEST_F(PracticeMail, AnAttachmentIsClaimedOnceByItsOwnerOnly) {
  Sender player = senderOf(registerGuest());
  Sender other = senderOf(registerGuest());
  const int gift = box(player, "need_content")["data"]["emails"][0]["id"].asInt();
  // Another player's try fails and must not use the gift up: the owner claims the same id next.
  EXPECT_EQ(session("EmailReadGet", other, {{"id", int64_t{gift}}})["ret"].asInt(), 1);
  Json::Value claim = session("EmailReadGet", player, {{"id", int64_t{gift}}});
  ASSERT_EQ(claim["ret"].asInt(), 0) << claim;
  EXPECT_EQ(claim["data"]["money"].asInt64(), 105'000);
  Json::Value again = session("EmailReadGet", player, {{"id", int64_t{gift}}});
  EXPECT_EQ(again["ret"].asInt(), 1);
  // 100,000 starting gold plus the 5,000 attached; the second claim added nothing.
  EXPECT_EQ(server->wallet().gold(player.uid), 105'000);
  Json::Value mails = box(player, "need_content")["data"];
  // Three unread less the claimed one.
  EXPECT_EQ(mails["unread_nu"].asInt(), 2);
  EXPECT_EQ(mails["emails"][0]["status"].asInt(), 1);
  // A notice is read as often as it is opened.
  const int notice = mails["emails"][2]["id"].asInt();
  EXPECT_EQ(session("EmailReadGet", player, {{"id", int64_t{notice}}})["ret"].asInt(), 0);
  EXPECT_EQ(session("EmailReadGet", player, {{"id", int64_t{notice}}})["ret"].asInt(), 0);
}

}  // namespace
}  // namespace practice::test
