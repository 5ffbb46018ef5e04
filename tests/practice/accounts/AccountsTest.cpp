/*
 * Checks that accounts and gold outlast a server restart, that a password is not stored as it was
 * given, and that the wallet never pays out more than the balance. The tests register guests
 * through the API and then look at the wallet directly, log in again, or read the database file's
 * bytes.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/practice/support/PracticeFixture.h"

namespace practice::test {
namespace {

using PracticeAccounts = PracticeFixture;

TEST_F(PracticeAccounts, APlayerFindsHisGoldAgainAfterARestart) {
  Json::Value guest = registerGuest()["data"];
  int uid = guest["uid"].asInt();
  ASSERT_TRUE(server->wallet().pay(uid, 30'000));
  server->wallet().credit(uid, 5);

  stopServer();
  startServer();
  Json::Value again = login(guest["user"].asString(), guest["password"].asString());
  ASSERT_EQ(again["ret"].asInt(), 0) << again;
  EXPECT_EQ(again["data"]["uid"].asInt(), uid);
  EXPECT_EQ(again["data"]["money"].asInt64(), guest["money"].asInt64() - 30'000 + 5);
  EXPECT_EQ(registerGuest()["data"]["uid"].asInt(), uid + 1) << "ids go on after the restart";
}

TEST_F(PracticeAccounts, NoPasswordIsStoredInTheClear) {
  Json::Value guest = registerGuest()["data"];
  std::string password = guest["password"].asString();
  stopServer();
  std::ifstream file(dataDir / "accounts.sqlite", std::ios::binary);
  std::stringstream bytes;
  bytes << file.rdbuf();
  ASSERT_FALSE(bytes.str().empty());
  EXPECT_EQ(bytes.str().find(password), std::string::npos);
  // The user name must turn up in the same bytes. This shows that the account did reach the file,
  // without which the missing password would prove nothing.
  EXPECT_NE(bytes.str().find(guest["user"].asString()), std::string::npos);
}

TEST_F(PracticeAccounts, TheWalletRefusesToPayMoreThanThereIs) {
  int uid = registerGuest()["data"]["uid"].asInt();
  int64_t gold = server->wallet().gold(uid);
  EXPECT_FALSE(server->wallet().pay(uid, gold + 1));
  // A negative payment would otherwise raise the balance.
  EXPECT_FALSE(server->wallet().pay(uid, -1));
  EXPECT_EQ(server->wallet().gold(uid), gold);
  EXPECT_TRUE(server->wallet().pay(uid, gold));
  EXPECT_EQ(server->wallet().gold(uid), 0);
}

}  // namespace
}  // namespace practice::test
