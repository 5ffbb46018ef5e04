#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/armature/Armature.h"
#include "engine/base/Callback.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"

/// Everything of the five seats over "card_player_root": heads, names, gold and VIP badges, bets, the three cards
/// of each seat from the deal to the show-down, card-type words, the chips on the table and their sweep to the
/// winner, the turn clock, the compare choice and its animation, and the win effect. It works in screen positions
/// (0 the own seat at the bottom, then counter-clockwise) and decides nothing; it reports a tap on a seat (13 + its
/// position), the end of the turn clock (24) and the end of the deal (27).
class RQ_ZjhRoomPlayerAndCard : public engine::Node {
 public:
  static constexpr int kPositions = 5;
  static constexpr int kCards = 3;  // in a hand

  static RQ_ZjhRoomPlayerAndCard* create(engine::Widget* layout);
  bool init(engine::Widget* layout);
  void setSelector(engine::Callback<void(int)> selector) { selector_ = std::move(selector); }

  // Seats.
  void showPlayer(int pos, const std::string& name, int uid, const std::string& avatar, int vipLevel, int64_t money,
                  int sex);
  void hidePlayer(int pos);
  void updatePlayerMoney(int pos, int64_t money);
  void updateClientPlayerInfo();
  void updateTouZhuInfo(bool show, int pos, int64_t amount);
  void resetFamaToGameModel();
  void resetFamaToReadyModel();
  engine::Vec2 getPlayerHeadViewPos(int pos) const;

  // Cards.
  void faPaiCard(int pos, int card, float delay);
  void showCardDui(float wait);
  void hideCard(int pos);
  void changePlayerCardState(bool show, int pos, int state);
  void changeCardStateVisible(bool visible, int pos);
  void changeCardTypeNewState(bool show, int pos, int cardType, int stateWord);
  void showOtherPlayerKanPai(int pos);
  void showClientCard(int c0, int c1, int c2, int cardType);
  void showWinCard(int pos, int c0, int c1, int c2, int cardType, bool unused = false);
  void changeClientCardMengBanVisible(bool visible, int z);
  void resetAllCard();

  // Chips.
  void sendBet(int pos, int64_t amount, float delay);
  void removeAllChip();
  void sendWinBet(int winner);
  void showFloatWord(int pos, int64_t amount);
  void changeChipOverCardZOrder(bool over);

  // The turn clock.
  void startPlayerTimer(int pos, int seconds);
  void stopPlayerTimer();

  // Compare, card types and the win.
  void dealChooseCompareCardPlayerZOrder(const std::vector<int>& positions);
  void dealCompareCardPlayerZOrder(int a, int b);
  void showBiPaiAnim(int challenger, int target, int loser, float delay);
  void showWinEffect(int winner);
  void stopWinEffect();
  void showCardTypeAnim(int pos, int cardType, bool win);
  void removeAllTypeAnim();
  void resetPlayerAndCardZOrder();

  static int random(int a, int b);
  // Hooks that the room may call; they draw nothing.
  void addHeGuanAnim() {}
  void showHeGuanGuideAnim(int) {}
  void touchMengBanEvent(engine::Widget*, engine::Widget::TouchEventType) {}

  /// The card-type word (1 to 6) and the state word (0 to 2).
  static const char* typeWord(int cardType);
  static const char* stateWord(int state);

 private:
  engine::Widget* seatWidget(int pos) const;
  engine::Widget* card(int pos, int index) const;
  engine::Widget* stateWidget(int pos) const;
  engine::Widget* typeLabel(int pos) const;
  void setCardFace(engine::Widget* card, int value);
  void showBack(engine::Widget* card, bool frame);
  void setTypeText(int pos, const char* text);
  bool ownSeen() const;
  void seatTapped(engine::Widget* sender, engine::Widget::TouchEventType type);
  void chooseCancelled(engine::Widget* sender, engine::Widget::TouchEventType type);
  void listenAnimMovement(engine::Armature* armature, engine::MovementEventType type, const std::string& name);
  void endCompare();
  void report(int code) { selector_(code); }

  engine::Widget* layout_ = nullptr;
  engine::Widget* chipRoot_ = nullptr;
  engine::Widget* cardMeng_ = nullptr;
  engine::Widget* mengBan_ = nullptr;
  std::array<engine::Vec2, kPositions * kCards> dealPlaces_{};
  std::array<engine::Vec2, kPositions> seatPlaces_{};
  std::array<engine::Vec2, kPositions * kCards> lookedPlaces_{};
  std::array<float, kPositions * kCards> lookedAngles_{};
  engine::Callback<void(int)> selector_;
  int chipCount_ = 0;
  int challenger_ = -1, target_ = -1, loser_ = -1;
  engine::RefPtr<engine::Armature> compareArmature_;
  std::array<engine::RefPtr<engine::Armature>, kPositions> typeArmatures_{};
  engine::RefPtr<engine::Armature> winArmature_;
  int winZ_ = 0;
  int64_t shownMoney_ = -1;
  int shownVip_ = -1;
};
