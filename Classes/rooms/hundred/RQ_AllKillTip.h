#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/armature/Armature.h"
#include "engine/base/Callback.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Widget.h"
#include "rooms/common/SeatEffects.h"
#include "rooms/hundred/BullSettlement.h"
#include "rooms/hundred/RoomRules.h"

namespace hundred {

/// Where a bet's coins land around an area's point: this far to either side, below and above.
struct CoinScatter {
  int x;
  int down;
  int up;
};

/// How one room's tip layout is named: the areas' totals, the user's own bets and their "not bet" marks (formats
/// over the area), the clock's panel and its text, the banker condition, and the widget the coins lie on ("" for the
/// layout itself); where bet coins land on each area, and whether a new round shows the "not bet" marks.
struct TipWidgets {
  const char* totalFormat;
  const char* ownFormat;
  const char* unbetFormat;
  const char* clockPanel;
  const char* clockLabel;
  bool labelInPanel;  // the clock's text is a child of its panel, or its sibling
  const char* bankerTerms;
  const char* coinRoot;
  const char* hiddenAtStart;  // a label of the layout that stays hidden, or ""
  std::array<CoinScatter, 4> scatter;
  bool resetShowsUnbet;
  // The bubbles, faces and magic over the seats; whether the bust and all-pay armatures wait at the centre; how
  // high the coins' widget sits among its siblings. A name above may be "" where the room's layout has none.
  const rooms::SeatEffectsLook* seatLook = &rooms::kBullSeatEffects;
  bool bustArmatures = true;
  int coinRootZ = 10;
};

}  // namespace hundred

/// The effects of the hundred-player bull room on the layout's "tip": the round clock, the areas' totals and the
/// user's own bets, chat bubbles and faces over the seats, the banker condition, the win marks, the all-kill and
/// all-pay armatures and every flight of coins. It decides nothing and reports nothing.
class RQ_AllKillTip : public engine::Node {
 public:
  // Room enough for the seats and areas of any room's row; the bull room fills all of them.
  static constexpr int kSeats = hundred::seatRecords(hundred::kBull);
  static constexpr int kAreas = hundred::kBull.areas;

  static constexpr hundred::TipWidgets kWidgets{.totalFormat = "total_bet%d",
                                                .ownFormat = "single_bet%d",
                                                .unbetFormat = "unxiazhu%d",
                                                .clockPanel = "tip_bg",
                                                .clockLabel = "tip_text",
                                                .labelInPanel = false,
                                                .bankerTerms = "shangzhuang_cnt",
                                                .coinRoot = "coin_root",
                                                .hiddenAtStart = "time_label",
                                                .scatter = {{{80, 50, 50}, {80, 50, 50}, {80, 50, 50}, {80, 50, 50}}},
                                                .resetShowsUnbet = false};

  static RQ_AllKillTip* create(engine::Widget* layout);
  bool init(engine::Widget* layout) { return init(layout, hundred::kBull, kWidgets); }
  bool init(engine::Widget* layout, const hundred::RoomRules& rules, const hundred::TipWidgets& widgets);

  /// Anchors, given by the room after `init`: the seats 0 to 10, the areas and the jackpot button.
  std::array<engine::Vec2, kSeats> seatPoints{};
  std::array<engine::Vec2, kAreas> areaPoints{};
  engine::Vec2 jackpotPoint{};

  void reset();
  void startClock(int state, float seconds);
  void updateClock(float dt);
  void updateCurrTime(float) {}
  void showTotalBetInfo(int area, int64_t amount);
  void showSelfBetInfo(int area, int64_t amount);
  void showDownALert();
  void updateZhuangInfo(int64_t amount);
  void updateShangZhuangCntVisible(bool flag);

  void showTalk(int seat, const std::string& text);
  void showFace(int uid, int seat, int faceIndex);
  void showBigFace(int uid, int fromSeat, int toSeat, int magicId, int sex);
  void playBaoZhuangAnim(int kind);
  void showWinEffect(int area);
  void removeWinEffect();

  // Coins.
  void showSendCoinEffect(int seat, int area, int64_t amount, bool animate);
  void showSendCoinEffect(int seat, int area, int64_t amount, int, bool animate) {
    showSendCoinEffect(seat, area, amount, animate);
  }
  void showGoldEffect(engine::Vec2 point, int area, int dx, int dy, bool keepShown);
  void showGoldEffect(const std::vector<ShowCardModel>& hands);
  void showGoldEffect(const std::vector<engine::Vec2>& targets, const std::vector<ShowCardModel>& hands);
  void showGoldFromJiangEffect(const std::vector<engine::Vec2>& targets);

  // Kept with the view though the room reaches none of them: a selector that a tap on a widget tagged 0 would
  // report to, the result texts that show nothing, and the node callbacks of its old animations.
  void setSelector(engine::Callback<void(int)> selector) { selector_ = std::move(selector); }
  void touchBtnEvent(engine::Widget* sender, engine::Widget::TouchEventType type);
  void exitCallback(int code) {
    if (selector_) selector_(code);
  }
  void showJieSuan() {}
  void showResultNum() {}
  static void talkCallback(engine::Node* node) { node->setVisible(false); }
  static void showResutNumCallback(engine::Node* node) { node->setVisible(true); }
  static void actionEnd(engine::Node* node);

  /// The coins on the table, for the benchmark and the tests.
  std::size_t coinCount() const;
  engine::Node* coinLayer() const { return coinLayer_; }

  static int random(int a, int b);
  /// Coins a bet of this amount throws.
  static int coinsFor(int64_t amount);
  /// The areas whose hands won, in area order.
  static std::vector<int> winningAreas(const std::vector<ShowCardModel>& hands);

 protected:
  bool hasArea(int a) const { return hundred::isArea(*rules_, a); }
  bool hasSeat(int seat) const { return seat >= 0 && seat < kSeats; }
  engine::Widget* layout() const { return layout_; }
  engine::Sprite* newCoin(engine::Vec2 at, int tag, int z, bool shown);
  std::vector<engine::Sprite*> coins() const;
  /// A point around the area where a bet's coin lands.
  engine::Vec2 betTarget(int area) const;
  /// A bet's coins from a seat onto an area, each this large and jumping this high.
  void betCoins(int seat, int area, int64_t amount, bool animate, float scale, float jump);

 private:
  engine::Widget* area(const char* format, int a) const;
  engine::Widget* clockPanel() const;
  engine::Widget* clockLabel() const;
  engine::Widget* bankerTerms() const;
  void addBustArmatures();
  rooms::SeatEffects& seatEffects();
  void showClock(bool shown);
  void writeClock();
  void flyTo(engine::Sprite* coin, float delay, engine::Vec2 target, bool hideOnArrival);
  /// Shares the coins out among the targets, taking them from the end of the list.
  void handOut(std::vector<engine::Sprite*>& all, const std::vector<engine::Vec2>& targets, int spread);

  engine::Callback<void(int)> selector_;
  const hundred::RoomRules* rules_ = &hundred::kBull;
  const hundred::TipWidgets* widgets_ = &kWidgets;
  engine::Widget* layout_ = nullptr;
  engine::Node* coinLayer_ = nullptr;
  std::vector<engine::RefPtr<engine::Sprite>> paidPool_;
  engine::RefPtr<engine::Armature> burst_;
  engine::RefPtr<engine::Armature> wave_;
  std::optional<rooms::SeatEffects> effects_;
  int seconds_ = 0;
  int state_ = 0;
  bool running_ = false;
};
