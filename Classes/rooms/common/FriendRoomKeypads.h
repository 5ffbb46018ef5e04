#pragma once

#include <cstdint>
#include <string>

#include "RQ_MyGUI/base/ModalLayer.h"

namespace engine {
class TextField;
}

/// The two number pads of the friend rooms: one types a room number to join it, the other a player's id to invite
/// him into the room the player sits in. They share the keys; only what the confirm key does is their own.
class FriendRoomKeypad : public kit::ModalLayer {
 public:
  static constexpr const char* kLayout = "zjh_pk/zjh_pk_search_1.json";
  static constexpr int kZOrder = 1111;
  static constexpr int kWidgetLevel = 150;
  static constexpr int64_t kLargest = 99'999'999'999;

  int64_t typed() const { return typed_; }
  /// The number after the digit `d` is pressed: unchanged when it would pass `kLargest`.
  static int64_t withDigit(int64_t typed, int digit);

 protected:
  bool initKeypad();
  engine::TextField* field() const { return field_; }
  /// Shrinks the panel away, then closes.
  void closePad() { closeAnimated(widget("bgView")); }
  virtual void assure() = 0;

 private:
  void onBack() override;
  void touchDigit(engine::Widget* key);
  void touchDelete();
  void touchClear();
  void show();

  int64_t typed_ = 0;
  engine::TextField* field_ = nullptr;
};

/// Joins a friend room by its number.
class RQ_SearchRoomDialog : public FriendRoomKeypad {
 public:
  static RQ_SearchRoomDialog* create();
  bool init() override;

 private:
  void assure() override;
};

/// Invites a player, by his id, into the friend room the player sits in.
class RQ_InviteFriendDialog : public FriendRoomKeypad {
 public:
  static RQ_InviteFriendDialog* create();
  bool init() override;

 private:
  void assure() override;
  // The back key is left to the room.
  void onBack() override {}
};
