/*
 * Opens, refreshes and closes the dialogs of one hundred-player room on behalf of its
 * `RoomDialogs` interface. The banker queue is built here and added to the running scene under a
 * fixed tag; later calls find it again by that tag, so no pointer to it is kept and a closed
 * dialog simply stops being found. The other dialogs are handed on to their own classes or to
 * shared helpers.
 */
#include "rooms/hundred/AllKillDialogs.h"

#include "engine/director/Director.h"
#include "rooms/hundred/HundredDialogs.h"
#include "rooms/hundred/RQ_AllKillBanker.h"
#include "rooms/hundred/RQ_AllKillTrend.h"

namespace hundred {
namespace {

constexpr int kDialogZ = 1000;

engine::Scene* running() { return engine::Director::getInstance()->getRunningScene(); }

// The cast makes a child of another class under the same tag count as no dialog, as does a missing
// scene.
RQ_AllKillBanker* bankerDialog() {
  engine::Scene* scene = running();
  return scene ? dynamic_cast<RQ_AllKillBanker*>(scene->getChildByTag(RoomDialogs::kBankerTag)) : nullptr;
}

}  // namespace

void AllKillDialogs::openMenu(engine::Callback<void(int)> onCode) { openRoomMenu(std::move(onCode)); }

void AllKillDialogs::openChatPanel(engine::Node* room) { hundred::openChatPanel(room, rules_); }

void AllKillDialogs::openBanker(bool runningRound, engine::Callback<void(int)> onCode) {
  engine::Scene* scene = running();
  // At most one queue is open at a time: a second call returns here and its `onCode` is dropped,
  // so the first callback stays in force.
  if (!scene || bankerDialog()) return;
  if (RQ_AllKillBanker* dialog = RQ_AllKillBanker::create()) {
    dialog->setTag(kBankerTag);
    dialog->setNowGameState(runningRound);
    dialog->setResultCallback(std::move(onCode));
    scene->addChild(dialog, kDialogZ);
  }
}

void AllKillDialogs::refreshBanker(bool runningRound) {
  // Without an open queue this does nothing, so the room may report round changes at any time.
  if (RQ_AllKillBanker* dialog = bankerDialog()) {
    dialog->setNowGameState(runningRound);
    dialog->refresh();
  }
}

void AllKillDialogs::bankerButton(int state) {
  if (RQ_AllKillBanker* dialog = bankerDialog()) dialog->changeButtonState(state);
}

void AllKillDialogs::closeBanker() {
  if (RQ_AllKillBanker* dialog = bankerDialog()) dialog->removeSelf();
}

void AllKillDialogs::openTrend(engine::Callback<void(int)> onClose) {
  if (RQ_AllKillTrend* dialog = RQ_AllKillTrend::showTrend()) dialog->setResultCallback(std::move(onClose));
}

void AllKillDialogs::openJackpot(Json::Value& info) { RQ_AllKillReward::start(info); }

void AllKillDialogs::refreshJackpot(Json::Value& info) { RQ_AllKillReward::refresh(info); }

void AllKillDialogs::openBetReward() { RQ_AllkillBetReward::start(); }

void AllKillDialogs::openWinners() { RQ_WinMoneyRank::start(); }

bool AllKillDialogs::trendOpen() const { return RQ_AllKillTrend::open() != nullptr; }

}  // namespace hundred
