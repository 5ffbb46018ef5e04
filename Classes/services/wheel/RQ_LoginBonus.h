#pragma once

#include <string>

#include "RQ_MyGUI/base/ModalLayer.h"
#include "engine/director/PicturesAhead.h"

class CCHttpPacket;

/// The daily lucky wheel that the halls show once a day after login. The server has drawn today's prize: the wheel
/// shows the ten prizes of the login reply, spins to the won one when the player presses go, claims it, shows it
/// over the reward animation and takes the player's new gold. Closing it goes on with the hall's post-login chain:
/// the automatic activity page, else the offer of charge event 3, else the guest's warning.
class RQ_LoginBonus : public kit::ModalLayer {
 public:
  static constexpr int kLevel = 50;
  static constexpr int kPrizeCount = 10;
  static constexpr const char* kLayout = "zjh_login/nn_dailyLogin_layer.json";
  static constexpr const char* kArmatureFile = "zjh_login/nn_dh_zp_hdjl.ExportJson";

  /// A new wheel for the caller to add to its scene; both arguments are ignored.
  static RQ_LoginBonus* startRQ_LoginBonus(int, int) { return create(); }
  static RQ_LoginBonus* create() { return engine::createWith<RQ_LoginBonus>(); }
  /// Starts decoding the pictures of the wheel's sheets and of its layout, for a wheel about to open, so that its
  /// frame takes them decoded; what is left to do ahead of it: those pictures to copy to the GPU, then its sheets
  /// loaded and its layout read.
  static engine::Preparation prefetch();
  /// Once its layout is read ahead: the prizes' names, outlined texts, set on its widgets as the set-up sets them,
  /// and what shows of it drawn ahead, a slice a frame, so that its first frame does not draw them.
  static engine::Preparation drawAhead();
  bool init() override;

  /// The degrees that the disk turns to bring the prize at `index` under the pointer: six turns, then back by its
  /// sectors.
  static float rotationFor(int prizeIndex);

  void touchGoEvent();
  void onTurnEnd();
  void lightTurnOn(float dt);
  void showRewardAnimation();
  void touchCloseEvent();
  void doCloseCallback(float dt);
  void showEndAnim();
  void closeCallBack();
  void removeSelf();
  void stopRQ_LoginBonus();
  /// Wired to nothing: the VIP offer of charge event 4.
  void touchVipEvent();
  /// Wired to nothing: the panel "bg" grows in.
  void showBeginAnim();
  template <class T, class B>
  void setSelector(T* target, void (B::*selector)()) {
    owner_ = {target, selector};
  }

  bool spinning() const { return spinning_; }

 protected:
  /// The back key is taken and does nothing.
  void onBack() override {}

 private:
  void fillPrizes();
  void claimAnswered(const CCHttpPacket& reply);

  engine::Callback<void()> owner_;
  int closing_ = 0;
  engine::Widget* wheel_ = nullptr;
  engine::Widget* reward_ = nullptr;
  engine::Widget* goButton_ = nullptr;
  engine::Widget* disk_ = nullptr;
  engine::Widget* lamps_ = nullptr;
  bool spinning_ = false;
  bool lampPhase_ = false;
  std::string prizePicture_;
  std::string prizeTitle_;
  int prizeIndex_ = 0;
};
