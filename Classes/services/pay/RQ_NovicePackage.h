#pragma once

#include "services/common/ServicePopUp.h"

/// The new-player pack: one goods item bought once with real money for a stated amount of gold, shown on an
/// animated stage. The model closes it when the server's push confirms the purchase.
class RQ_NovicePackage : public services::ServicePopUp {
 public:
  static constexpr int kTag = 2257;
  static constexpr int kZ = 1111;
  static constexpr int kWidgetLevel = 150;
  static constexpr const char* kLayout = "zjh_hall/nn_xinshoulibao_layer.json";
  static constexpr const char* kArmatureFile = "zjh_hall/coco_dn_xslb.ExportJson";

  static RQ_NovicePackage* startRQ_NovicePackage(int, int);
  static void stopRQ_NovicePackage();

  bool init() override;
  void setSelector(engine::Callback<void()> callback) { callback_ = std::move(callback); }
  void closeCallBack();
  /// The daily login reward's claim, as the login board has it; nothing calls it here.
  void claimLoginReward(engine::Widget* dayCell, int64_t gold);

 protected:
  void onBack() override;

 private:
  void buy();
  void startStage();
  void closeAfterClaim(float) { close(); }

  engine::Widget* panel_ = nullptr;
  engine::Callback<void()> callback_;  // kept for the opener; the pack calls nothing through it
};
