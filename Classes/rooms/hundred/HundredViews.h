/*
 * Lets one scene drive rooms whose views share method names but need no common base class. The
 * scene calls through four abstract types; a ViewsOf holds one adapter for each, and the adapter
 * forwards the call, with its arguments unchanged but for one case, to the concrete view. The
 * pointers that views() hands out lead into the ViewsOf object itself, so that object must stay in
 * place and outlive the RoomViews taken from it. The concrete views are reference counted and live
 * at least as long as the adapters.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/model/MSGDATA.h"
#include "engine/base/Json.h"
#include "engine/base/Ref.h"

/// What the shared hundred-player scene asks of a room's four views, whatever their widgets: the seats view, the
/// table effects, the action bar and the chat strip. A room hands its own views in through `ViewsOf`, which needs no
/// more of a view than these names.
namespace hundred {

// The seats, the user's own record and the banker. The scene pushes state in; only
// getSelectedIndex, getMinmoney and seatTaken give something back.
class RoomSeats {
 public:
  virtual ~RoomSeats() = default;
  virtual void updateFlagMoney(const std::vector<int64_t>& chips) = 0;
  virtual void setSignMoney(int64_t amount) = 0;
  virtual void resetSelectedIndex() = 0;
  virtual int getSelectedIndex() const = 0;
  virtual void setUserInfo() = 0;
  virtual void updateUser(float dt) = 0;
  virtual void reset() = 0;
  virtual void updateSuoXizhu() = 0;
  virtual void showReselectBetFlag(bool enabled) = 0;
  virtual int64_t getMinmoney() const = 0;
  virtual bool seatTaken(int seat) const = 0;
  virtual void updateSeatInfo(engine::JsonView seats) = 0;
  // Takes the money to show, not a difference: the settlement in RQ_LhdRoom passes the same value
  // here as to updateSeatMoney, and gives the amount won to showFloatWord instead.
  virtual void updateSeatMoneyInfo(int seat, int64_t amount) = 0;
  virtual void updateUserInfo(engine::JsonView own) = 0;
  virtual void updateUserMomey() = 0;
  virtual void updateBankerInfo(engine::JsonView banker) = 0;
  // The amount drawn may differ from the one recorded for the banker's seat: RQ_LhdRoom passes
  // bankerShownMoney here and bankerRecordMoney to updateSeatMoney.
  virtual void updateBankerMoney(int64_t amount) = 0;
  virtual void updateBankerInfo1(int flag) = 0;
  virtual void showBaozhuang(bool on) = 0;
  virtual void jumpWhenSendBet(int seat) = 0;
  // The delay comes first. RQ_LhdRoom leaves the call out for a seat whose win is 0, so that no
  // zero floats up.
  virtual void showFloatWord(float delay, int seat, int64_t amount) = 0;
};

// Clock, bets, talk, faces and chip flights over the table. The calls carry seat and area numbers,
// ids and amounts but no positions or widgets, so each room's view places things by its own
// layout.
class RoomTips {
 public:
  virtual ~RoomTips() = default;
  virtual void reset() = 0;
  virtual void startClock(int state, float seconds) = 0;
  virtual void updateClock(float dt) = 0;
  virtual void updateCurrTime(float dt) = 0;
  virtual void showTotalBetInfo(int area, int64_t amount) = 0;
  virtual void showSelfBetInfo(int area, int64_t amount) = 0;
  virtual void showDownALert() = 0;
  virtual void updateZhuangInfo(int64_t amount) = 0;
  virtual void updateShangZhuangCntVisible(bool flag) = 0;
  virtual void showTalk(int seat, const std::string& text) = 0;
  virtual void showFace(int uid, int seat, int faceIndex) = 0;
  virtual void showBigFace(int uid, int fromSeat, int toSeat, int magicId, int sex) = 0;
  virtual void playBaoZhuangAnim(int kind) = 0;
  virtual void removeWinEffect() = 0;
  // The two overloads are told apart by their argument count: five with a chip code, four without.
  // A bool converts silently to int, so a dropped argument can select the other overload without
  // an error.
  virtual void showSendCoinEffect(int seat, int area, int64_t amount, int chipCode, bool animate) = 0;
  virtual void showSendCoinEffect(int seat, int area, int64_t amount, bool animate) = 0;
};

class RoomBar {
 public:
  virtual ~RoomBar() = default;
  virtual void updateJiangchiInfo(int64_t amount) = 0;
  virtual void showCaiChiAnim(bool on) = 0;
  virtual void setZhuangBnState(bool banker) = 0;
  virtual void updateShangZhuangInfo(bool roundRunning) = 0;
  virtual void setXiaZhuangBtnState(bool on) = 0;
};

// The smallest of the four: one message handed over by reference, and a time step.
class RoomChat {
 public:
  virtual ~RoomChat() = default;
  virtual void startTalk(const MSGDATA& message) = 0;
  virtual void updateInfo111(float dt) = 0;
};

/// The four views of a room, held by the scene for as long as it lives.
struct RoomViews {
  // Not owned. The pointers are null until filled from ViewsOf::views(), and the settlement of
  // RQ_LhdRoom calls through seats without a null check, so they must be set before a round can
  // end.
  RoomSeats* seats = nullptr;
  RoomTips* tips = nullptr;
  RoomBar* bar = nullptr;
  RoomChat* chat = nullptr;
};

/// A room's concrete views seen through the scene's interfaces; it keeps them alive.
template <class Seats, class Tips, class Bar, class Chat>
class ViewsOf {
 public:
  ViewsOf(Seats* seats, Tips* tips, Bar* bar, Chat* chat) : seats_(seats), tips_(tips), bar_(bar), chat_(chat) {}
  // The braces fill RoomViews in its field order; the four types are unrelated, so a swapped pair
  // does not compile. A copy of a ViewsOf has adapters of its own, and pointers taken from the
  // first object still lead to the first.
  RoomViews views() { return {&seats_, &tips_, &bar_, &chat_}; }

 private:
  // A new method in RoomSeats needs a forwarder here and a method of that name in each room's
  // seats view. Without the forwarder this struct stays abstract; without the view's method, the
  // build fails where ViewsOf is made for that room.
  struct SeatsOf final : RoomSeats {
    explicit SeatsOf(Seats* v) : v(v) {}
    void updateFlagMoney(const std::vector<int64_t>& chips) override { v->updateFlagMoney(chips); }
    void setSignMoney(int64_t amount) override { v->setSignMoney(amount); }
    void resetSelectedIndex() override { v->resetSelectedIndex(); }
    int getSelectedIndex() const override { return v->getSelectedIndex(); }
    void setUserInfo() override { v->setUserInfo(); }
    void updateUser(float dt) override { v->updateUser(dt); }
    void reset() override { v->reset(); }
    void updateSuoXizhu() override { v->updateSuoXizhu(); }
    void showReselectBetFlag(bool enabled) override { v->showReselectBetFlag(enabled); }
    int64_t getMinmoney() const override { return v->getMinmoney(); }
    bool seatTaken(int seat) const override { return v->seatTaken(seat); }
    void updateSeatInfo(engine::JsonView seats) override { v->updateSeatInfo(seats); }
    void updateSeatMoneyInfo(int seat, int64_t amount) override { v->updateSeatMoneyInfo(seat, amount); }
    void updateUserInfo(engine::JsonView own) override { v->updateUserInfo(own); }
    void updateUserMomey() override { v->updateUserMomey(); }
    void updateBankerInfo(engine::JsonView banker) override { v->updateBankerInfo(banker); }
    void updateBankerMoney(int64_t amount) override { v->updateBankerMoney(amount); }
    void updateBankerInfo1(int flag) override { v->updateBankerInfo1(flag); }
    void showBaozhuang(bool on) override { v->showBaozhuang(on); }
    void jumpWhenSendBet(int seat) override { v->jumpWhenSendBet(seat); }
    void showFloatWord(float delay, int seat, int64_t amount) override { v->showFloatWord(delay, seat, amount); }
    // A counted reference, so the view survives being taken off the scene while the adapter still
    // forwards to it.
    engine::RefPtr<Seats> v;
  };
  struct TipsOf final : RoomTips {
    explicit TipsOf(Tips* v) : v(v) {}
    void reset() override { v->reset(); }
    void startClock(int state, float seconds) override { v->startClock(state, seconds); }
    void updateClock(float dt) override { v->updateClock(dt); }
    void updateCurrTime(float dt) override { v->updateCurrTime(dt); }
    void showTotalBetInfo(int area, int64_t amount) override { v->showTotalBetInfo(area, amount); }
    void showSelfBetInfo(int area, int64_t amount) override { v->showSelfBetInfo(area, amount); }
    void showDownALert() override { v->showDownALert(); }
    void updateZhuangInfo(int64_t amount) override { v->updateZhuangInfo(amount); }
    void updateShangZhuangCntVisible(bool flag) override { v->updateShangZhuangCntVisible(flag); }
    void showTalk(int seat, const std::string& text) override { v->showTalk(seat, text); }
    void showFace(int uid, int seat, int faceIndex) override { v->showFace(uid, seat, faceIndex); }
    // The choice falls at compile time, per view type: if a call with four arguments compiles,
    // that one is used and the sex is dropped, otherwise all five are passed. The branch not
    // chosen is never compiled for that view, so a view needs only one of the two forms. A
    // five-argument form with a default for the sex would also pass the test and get its default.
    void showBigFace(int uid, int from, int to, int magicId, int sex) override {
      // A room that numbers its magic faces its own way reads the id itself, and draws no sex.
      if constexpr (requires { v->showBigFace(uid, from, to, magicId); }) {
        v->showBigFace(uid, from, to, magicId);
      } else {
        v->showBigFace(uid, from, to, magicId, sex);
      }
    }
    void playBaoZhuangAnim(int kind) override { v->playBaoZhuangAnim(kind); }
    void removeWinEffect() override { v->removeWinEffect(); }
    void showSendCoinEffect(int seat, int area, int64_t amount, int chipCode, bool animate) override {
      v->showSendCoinEffect(seat, area, amount, chipCode, animate);
    }
    void showSendCoinEffect(int seat, int area, int64_t amount, bool animate) override {
      v->showSendCoinEffect(seat, area, amount, animate);
    }
    engine::RefPtr<Tips> v;
  };
  struct BarOf final : RoomBar {
    explicit BarOf(Bar* v) : v(v) {}
    void updateJiangchiInfo(int64_t amount) override { v->updateJiangchiInfo(amount); }
    void showCaiChiAnim(bool on) override { v->showCaiChiAnim(on); }
    void setZhuangBnState(bool banker) override { v->setZhuangBnState(banker); }
    void updateShangZhuangInfo(bool running) override { v->updateShangZhuangInfo(running); }
    void setXiaZhuangBtnState(bool on) override { v->setXiaZhuangBtnState(on); }
    engine::RefPtr<Bar> v;
  };
  struct ChatOf final : RoomChat {
    explicit ChatOf(Chat* v) : v(v) {}
    void startTalk(const MSGDATA& message) override { v->startTalk(message); }
    void updateInfo111(float dt) override { v->updateInfo111(dt); }
    engine::RefPtr<Chat> v;
  };

  // Held by value, so views() needs no allocation and the adapters end together with this object.
  SeatsOf seats_;
  TipsOf tips_;
  BarOf bar_;
  ChatOf chat_;
};

}  // namespace hundred
