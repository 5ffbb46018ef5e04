#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "RQ_MyGUI/MyToast.h"
#include "RQ_MyGUI/base/PopUps.h"
#include "app/AppScreens.h"
#include "core/model/RQ_ZJHModel.h"
#include "hall/lobby/HallBase.h"
#include "practice/server/Server.h"
#include "tests/support/Harness.h"
#include "tests/support/LibraryView.h"
#include "tests/support/Player.h"

namespace test {

/// The application's screens, with the ways out of the hall that are not built here written down: the table
/// loads it asks for, the charge offers, which show nothing, and the model's alerts.
class HallScreens : public app::AppScreens {
 public:
  std::vector<std::pair<int, int>> tables;  // room type, venue
  std::vector<int> charges;
  std::vector<std::string> alerts;  // the model's alerts, which the UI kit shows once it is wired

  void showAlert(const core::AlertRequest& alert) override { alerts.push_back(alert.text); }
  void openTableLoader(int roomType, int venueId) override { tables.emplace_back(roomType, venueId); }
  bool offerCharge(int event, engine::Callback<void(int)>) override {
    charges.push_back(event);
    return false;
  }
};

/// A guest logged in on the practice server, in the running library.
class HallFixture : public ::testing::Test {
 protected:
  HallFixture() {
    auto made = std::make_unique<HallScreens>();
    screens = made.get();
    core::setScreens(std::move(made));
  }
  ~HallFixture() override { core::setScreens(nullptr); }

  /// The player holds this much gold, on the server and in the library alike.
  void setGold(int64_t gold) {
    const int uid = *harness::LibraryView::uid();
    practice::Wallet& wallet = harness.server()->wallet();
    wallet.pay(uid, wallet.gold(uid));
    wallet.credit(uid, gold);
    model()->money = gold;
  }

  /// The text of the toast that shows, or "".
  std::string toast() const { return kit::findOnScene<MyToast>(MyToast::kTag) ? toastTitle : ""; }
  /// Waits a little for a toast with that text.
  bool toasts(const std::string& text) {
    return harness.runUntil([&] { return toast() == text; }, 2);
  }

  lobby::HallBase* hall() const { return lobby::HallBase::running(); }
  RQ_ZJHModel* model() const { return RQ_ZJHModel::getInstance(); }

  harness::Harness harness;
  harness::Player player{harness};
  HallScreens* screens = nullptr;
};

}  // namespace test
