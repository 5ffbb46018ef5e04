#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "rooms/hundred/BarPanel.h"

namespace hundred::red_black {

/// What the lottery button shows: the jackpot in its label, or the picture of a drawn type or of the draw under way.
struct LotteryButtonLook {
  std::optional<bool> labelShown;  // none: as it was
  bool jackpotLabel = false;       // the label shows the jackpot
  std::string label;               // else the countdown "mm:ss", or "" for no change
  bool typeShown = false;
  std::string typeFrame;  // "" leaves the picture as it was
};

/// The button's look from the lottery's state: logged in or not, a round known or not, its state (0 settling), the
/// countdown and the last drawn type.
LotteryButtonLook lotteryButtonLook(bool loggedIn, bool roundKnown, int state, int countdown, int lastType);
/// "mm:ss" of a countdown, each part in two digits.
std::string lotteryClock(int countdown);

}  // namespace hundred::red_black

/// The red-black room's buttons and bet areas on the layout's "action_root": 1 the menu, 2 the lottery, 3 the shop,
/// 4 chat, 5 the trend (its button and the strip of the last results), 6 black, 7 the lucky strike, 8 red. It shows
/// each area's title as won or not, and keeps the lottery button current.
class RQ_PkRoomAction : public hundred::BarPanel {
 public:
  enum Code : int { kBack = 1, kLottery = 2, kShop = 3, kChat = 4, kTrend = 5, kBlack = 6, kLuck = 7, kRed = 8 };
  static constexpr hundred::BarButton kButtons[] = {{"back_btn", kBack},   {"lottery_btn", kLottery},
                                                    {"shop_btn", kShop},   {"chat_btn", kChat},
                                                    {"trend_btn", kTrend}, {"trend_btn1", kTrend}};
  static constexpr const char* kAreas[] = {"red_quyu_btn", "black_quyu_btn", "luck_quyu_btn"};
  static constexpr hundred::BarWidgets kWidgets{.buttons = kButtons,
                                                .areaFormat = "",
                                                .betAnchor = "",
                                                .applyBank = "",
                                                .leaveBank = "",
                                                .shopTag = 0,
                                                .jackpotShown = false,
                                                .areaNames = kAreas,
                                                .quickBuy = "",
                                                .jackpot = "",
                                                .quietWhileLeaving = kLottery};

  static RQ_PkRoomAction* create(engine::Widget* layout) { return engine::createWith<RQ_PkRoomAction>(layout); }
  bool init(engine::Widget* layout);

  /// The area's title: won (flag 0) or not (1 and 2); another area or flag leaves it.
  void updateBetLabel(int area, int flag);
  void resetBetLabel();
  void addShiShiCaiAnim();
  /// The lottery button from the lottery's state; the room calls it once a second.
  void updateShiShiCaiView();
};
