#pragma once

#include <gtest/gtest.h>
#include <json/value.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "practice/accounts/AccountStore.h"
#include "practice/accounts/Sessions.h"
#include "practice/accounts/Wallet.h"
#include "practice/base/Clock.h"
#include "practice/games/Game.h"

namespace practice::test {

/// One player with `gold` in a fresh account store, his live session, and a room of the practice server that the
/// test builds and drives directly with exact messages and times; `inbox` holds what the room sent him.
template <class Room, class Base = ::testing::Test>
class RoomFixture : public Base {
 protected:
  RoomFixture(const char* folderName, int64_t gold, Time patience) : patience_(patience) {
    std::string pattern = (std::filesystem::temp_directory_path() / (std::string(folderName) + "-XXXXXX")).string();
    folder = mkdtemp(pattern.data());
    accounts = std::make_unique<AccountStore>(folder / "accounts.sqlite");
    wallet = std::make_unique<Wallet>(*accounts);
    Account account;
    account.name = "游客10086";
    account.money = gold;
    uid = accounts->create(account, "secret").uid;
    key = sessions.open(uid, now);
  }
  ~RoomFixture() override {
    room.reset();
    accounts.reset();
    std::filesystem::remove_all(folder);
  }

  /// Whether a message to the connection is for the player.
  virtual bool hears(ConnectionId) const { return true; }
  void keep(const Outbox& out) {
    for (const Outgoing& o : out) {
      if (hears(o.to)) inbox.push_back(o.message);
    }
  }

  /// Lets time pass in steps of 100 ms until a message for the player matches, at most `limit`; with
  /// `throughLimit` the step that reaches the limit is looked at too.
  Json::Value until(const std::function<bool(const Json::Value&)>& wanted, Time limit) {
    for (Time end = now + limit; throughLimit ? now <= end : now < end;) {
      for (; next < inbox.size(); ++next) {
        if (wanted(inbox[next])) return inbox[next++];
      }
      now += std::chrono::milliseconds(100);
      keep(room->advance(now));
    }
    ADD_FAILURE() << "nothing matched within the time";
    return {};
  }
  Json::Value until(const std::function<bool(const Json::Value&)>& wanted) { return until(wanted, patience_); }
  Json::Value untilCmd(int cmd, Time limit) {
    return until([cmd](const Json::Value& m) { return m["cmd"].asInt() == cmd; }, limit);
  }
  Json::Value untilCmd(int cmd) { return untilCmd(cmd, patience_); }

  std::filesystem::path folder;
  std::unique_ptr<AccountStore> accounts;
  std::unique_ptr<Wallet> wallet;
  Sessions sessions{std::chrono::hours(1)};
  Time now{1'700'000'000'000};
  int uid = 0;
  std::string key;
  std::unique_ptr<Room> room;
  std::vector<Json::Value> inbox;
  std::size_t next = 0;
  bool throughLimit = false;

 private:
  Time patience_;  // how long `until` waits unless told
};

}  // namespace practice::test
