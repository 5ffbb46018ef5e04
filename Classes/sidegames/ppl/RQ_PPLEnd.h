#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Json.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"

/// The pop-up that closes a PPL round: win, lose or draw, the gold won and the end score, and the ways on: back to
/// the hall, another table or the next round. The back button counts down and at 0 the pop-up closes by itself,
/// leaving the player at the table.
class RQ_PPLEnd : public engine::Layer {
 public:
  static constexpr int kTag = 2278;
  static constexpr int kZ = 100001;
  static constexpr int kWidgetLevel = 5000;
  static constexpr int kLevel = 100;
  static constexpr const char* kLayout = "game_pinpinle/game_ppl_end/game_ppl_end_1.json";
  enum Code : int { kLeave = 30, kChangeTable = 31, kReady = 32 };

  /// The end pop-up on the running scene, or a new one filled from the end message. Only an end pop-up counts:
  /// the help overlay under the same tag does not keep the result from showing.
  static RQ_PPLEnd* start(const Json::Value& endMessage, engine::Callback<void(int)> room);
  static void stop();
  static RQ_PPLEnd* create() { return engine::createWith<RQ_PPLEnd>(); }

  bool init() override;
  void myInit(const Json::Value& endMessage);
  void updateClock(float dt);
  void keyBackClicked() override { removeSelf(); }
  void removeSelf() { removeFromParent(true); }
  void closeCallback() { stop(); }
  /// The panel leaves upwards and the pop-up closes with it.
  void goBack();

  int remaining() const { return remaining_; }
  bool built() const { return built_; }
  engine::Widget* layout() const { return layout_; }

 private:
  void buttonTapped(engine::Widget* sender);
  void showCountdown();

  engine::Callback<void(int)> room_;
  engine::Widget* layout_ = nullptr;
  int remaining_ = 0;
  bool built_ = false;
};
