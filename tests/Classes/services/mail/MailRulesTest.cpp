/*
 * Checks the mail rules as plain functions: the frame for a text's length, the look of a row in
 * the list, and the split of an attachment into gold and other rewards.
 */
#include <gtest/gtest.h>

#include "services/mail/MailRules.h"

namespace {

TEST(MailRules, TextsPastOneHundredCharactersTakeTheTallFrame) {
  EXPECT_EQ(mail::alertFrameFor(0), 1);
  EXPECT_EQ(mail::alertFrameFor(100), 1);
  EXPECT_EQ(mail::alertFrameFor(101), 2);
}

// Status 0 is unread, and there the attachment decides between the two button texts. For status 1
// and 2 no button or label is given.
TEST(MailRules, UnreadMailsShowTheirButtonReadOnesTheirDate) {
  struct Row {
    int status, hasAttach;
    bool button;
    const char* label;
  } rows[] = {{0, 1, true, "领取"}, {0, 0, true, "查看"}, {1, 1, false, ""}, {2, 0, false, ""}};
  for (const Row& r : rows) {
    const mail::RowLook look = mail::rowLookFor(r.status, r.hasAttach);
    EXPECT_EQ(look.button, r.button) << r.status << "/" << r.hasAttach;
    EXPECT_EQ(look.label, r.label) << r.status << "/" << r.hasAttach;
  }
}

// Money goes into gold and never into the rewards, so a money of 0 leaves the diamonds as the
// single reward.
TEST(MailRules, AClaimShowsGoldInThePopUpAndTheRestAsEffects) {
  Json::Value attach(Json::objectValue);
  attach["money"] = 0;
  attach["rmb"] = 500;
  mail::Claim diamonds = mail::claimOf(attach);
  EXPECT_EQ(diamonds.gold, 0);
  ASSERT_EQ(diamonds.rewards.size(), 1u);
  EXPECT_EQ(diamonds.rewards[0].kind, 1);
  EXPECT_EQ(diamonds.rewards[0].amount, 500);

  // The same object is extended, so the 500 rmb from above is still in it and the rewards number
  // three, in the order rmb, coin, vexp. The gold is past 32 bits on purpose.
  attach["money"] = Json::Int64(6'000'000'000);
  attach["coin"] = 3;
  attach["vexp"] = 20;
  mail::Claim all = mail::claimOf(attach);
  EXPECT_EQ(all.gold, 6'000'000'000);
  ASSERT_EQ(all.rewards.size(), 3u);
  EXPECT_EQ(all.rewards[1].kind, 3);
  EXPECT_EQ(all.rewards[2].kind, 8);
}

}  // namespace
