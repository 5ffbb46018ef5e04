#pragma once

#include <cstdint>
#include <string>

#include "core/model/RQ_ZJHModel.h"
#include "practice/server/Server.h"
#include "tests/Classes/hall/HallFixture.h"

namespace test {

/// A guest at the hall services' windows, against the practice server on loopback.
struct ServiceWindows : HallWindows {
  practice::Account account() { return *server().accounts().find(model()->uid); }

  /// The player at a VIP level with this gold and bank, on the server and in the library alike.
  void holds(int vipLevel, int64_t gold, int64_t bank = 0) {
    practice::Account own = account();
    own.vipLevel = vipLevel;
    own.money = gold;
    own.bank = bank;
    server().accounts().save(own);
    model()->vlevel = vipLevel;
    model()->money = gold;
    model()->bank = bank;
  }

  /// Another player of the server.
  int otherPlayer(const std::string& name) {
    practice::Account other;
    other.name = name;
    other.money = 20'000;
    return server().accounts().create(other, "other-pass").uid;
  }
};

}  // namespace test
