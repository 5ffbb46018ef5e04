/*
 * Supplies a room's dialogs through one template, so that rooms differ only in a traits struct.
 * `DialogsOf` implements the `RoomDialogs` interface: it handles the banker queue and the trend
 * itself, through the classes the traits name, and forwards the other calls to static functions of
 * the traits. The banker queue is found by its tag in the running scene each time, so the object
 * holds no dialog pointers and has no state of its own. Two traits structs follow, one for each
 * room.
 */
#pragma once

#include "engine/director/Director.h"
#include "rooms/hundred/HundredDialogs.h"
#include "rooms/hundred/HundredRoom.h"
#include "rooms/hundred/RQ_AllKillBanker.h"
#include "rooms/hundred/RQ_AllKillTrend.h"
#include "rooms/hundred/RQ_LhdTrend.h"

namespace hundred {

/// A room's dialogs from its dialog classes: `Traits` names the banker queue and trend classes and opens the menu,
/// the chat panel, the jackpot, the reward tiers and the winners board.
template <class Traits>
class DialogsOf final : public RoomDialogs {
 public:
  using Banker = typename Traits::Banker;
  using Trend = typename Traits::Trend;
  static constexpr int kDialogZ = 1000;

  void openMenu(engine::Callback<void(int)> onCode) override { Traits::openMenu(std::move(onCode)); }
  void openChatPanel(engine::Node* room) override { Traits::openChatPanel(room); }
  // `Banker` must offer `create`, `setNowGameState`, `setResultCallback`, `refresh`,
  // `changeButtonState` and `removeSelf`; a class lacking one fails to compile once the template
  // is instantiated.
  void openBanker(bool running, engine::Callback<void(int)> onCode) override {
    engine::Scene* scene = runningScene();
    // A queue that is already open keeps its callback, and the new `onCode` is dropped.
    if (!scene || bankerDialog()) return;
    if (Banker* dialog = Banker::create()) {
      // This tag is what `bankerDialog` searches for; without it, refresh, button changes and
      // closing would not find the dialog, and a second one could open on top.
      dialog->setTag(kBankerTag);
      dialog->setNowGameState(running);
      dialog->setResultCallback(std::move(onCode));
      scene->addChild(dialog, kDialogZ);
    }
  }
  void refreshBanker(bool running) override {
    if (Banker* dialog = bankerDialog()) {
      dialog->setNowGameState(running);
      dialog->refresh();
    }
  }
  void bankerButton(int state) override {
    if (Banker* dialog = bankerDialog()) dialog->changeButtonState(state);
  }
  void closeBanker() override {
    if (Banker* dialog = bankerDialog()) dialog->removeSelf();
  }
  void openTrend(engine::Callback<void(int)> onClose) override {
    // The callback is attached only when `showTrend` returns a dialog; otherwise `onClose` is
    // dropped and will not run.
    if (Trend* dialog = Trend::showTrend()) dialog->setResultCallback(std::move(onClose));
  }
  void openJackpot(Json::Value& info) override { Traits::openJackpot(info); }
  void refreshJackpot(Json::Value& info) override { Traits::refreshJackpot(info); }
  void openBetReward() override { Traits::openBetReward(); }
  void openWinners() override { Traits::openWinners(); }
  bool trendOpen() const override { return Trend::open() != nullptr; }

 private:
  static engine::Scene* runningScene() { return engine::Director::getInstance()->getRunningScene(); }
  static Banker* bankerDialog() {
    engine::Scene* scene = runningScene();
    // The lookup covers only direct children of the scene now running, so after a scene change a
    // queue left in the old scene counts as closed.
    return scene ? dynamic_cast<Banker*>(scene->getChildByTag(kBankerTag)) : nullptr;
  }
};

/// The bull room's dialogs.
struct AllKillDialogTraits {
  using Banker = RQ_AllKillBanker;
  using Trend = RQ_AllKillTrend;
  static void openMenu(engine::Callback<void(int)> onCode) { openRoomMenu(std::move(onCode)); }
  // The qualified name is needed: inside this struct a plain `openChatPanel` would find the member
  // itself, not the function of the namespace.
  static void openChatPanel(engine::Node* room) { hundred::openChatPanel(room); }
  static void openJackpot(Json::Value& info) { RQ_AllKillReward::start(info); }
  static void refreshJackpot(Json::Value& info) { RQ_AllKillReward::refresh(info); }
  static void openBetReward() { RQ_AllkillBetReward::start(); }
  static void openWinners() { RQ_WinMoneyRank::start(); }
};

/// The dragon-tiger room's dialogs: its banker queue, trend, menu, chat panel, jackpot, reward tiers and board.
struct LhdDialogTraits {
  using Banker = RQ_LhdBanker;
  using Trend = RQ_LhdTrend;
  static void openMenu(engine::Callback<void(int)> onCode) {
    // When no menu comes back, `onCode` is dropped and no code is reported.
    if (rooms::RoomMenu* menu = RQ_LhdBack::startRQ_LhdBack(0, 1)) menu->setResultCallback(std::move(onCode));
  }
  static void openChatPanel(engine::Node* room) {
    // The panel becomes a child of the room node, unlike the banker queue, which hangs on the
    // scene; with no room, none is created.
    if (room) {
      if (rooms::ChatPanel* panel = RQ_LhdNewTalk::create()) room->addChild(panel, rooms::ChatPanel::kZOrder);
    }
  }
  static void openJackpot(Json::Value& info) { RQ_LhdReward::start(info); }
  static void refreshJackpot(Json::Value& info) { RQ_LhdReward::refresh(info); }
  static void openBetReward() { RQ_LhdBetReward::start(); }
  static void openWinners() { RQ_LhdRank::start(); }
};

}  // namespace hundred
