#pragma once

#include "rooms/common/ChatPanel.h"
#include "rooms/hundred/HundredDialogs.h"
#include "rooms/hundred/OldChatWindow.h"

namespace engine {
class Scene;
}

/// The red-black room's dialogs: the bull room's chat panel, winners board, bet reward and old chat window with the
/// red-black room's messages, lists and looks.
namespace hundred {

/// The chat panel's rows: six phrases, the room's record, its messages without a game type, its own tab colours.
rooms::ChatRules redBlackChatRules();

}  // namespace hundred

/// The red-black room's chat panel, added to the room at `rooms::ChatPanel::kZOrder`.
struct RQ_PkRoomNewTalk {
  static constexpr int kPhrases = 6;
  static rooms::ChatPanel* create() { return rooms::ChatPanel::create(hundred::redBlackChatRules()); }
};

/// The red-black room's winners board: today's winners ("r8_list", board 1) first, yesterday's ("r7_list", board 0)
/// on the other button, kept in the room's own copy of the reply.
class RQ_PkRoomRank : public hundred::WinnersBoard {
 public:
  static constexpr int kToday = 1;
  static constexpr int kYesterday = 0;
  static constexpr float kAvatar = 68;

  static void start();
  static engine::Scene* scene();
  bool init() override;
  int board() const { return boardOf(tab()); }
  void initWinMoneyRankTitle(int board) { initTitle(boardOf(board)); }
  void initWinMoneyRankCnt(int board) { initContent(boardOf(board)); }
  void initJinBiWinMoneyRank() { initContent(boardOf(kYesterday)); }
  void initYinLiWinMoneyRank() { initContent(boardOf(kToday)); }

 private:
  /// The board's tab of the shared board, and back: today's is its first.
  static int boardOf(int n) { return 1 - n; }
};

/// The red-black room's bet reward: its requests, the markers spread over a 772-point bar, its claim button.
class RQ_PKRoomBetReward {
 public:
  static constexpr int kTag = RQ_AllkillBetReward::kTag;
  static void start();
};

/// The red-black room's old chat window: seven preset lines, lines out as 6019, and its own thresholds for the
/// hidden commands (an interval above 10 toasted, an amount of 100 or more).
class RQ_PkRoomTalk : public hundred::OldChatWindow {
 public:
  static constexpr const char* kLayout = "game_allkill/game_allkill_talk/rb_allkill_talk_1.json";
  static constexpr int kPresetLines = 7;
  static RQ_PkRoomTalk* start() { return OldChatWindow::start<RQ_PkRoomTalk>(); }
  bool init() override;
};
