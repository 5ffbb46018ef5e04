#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// One reward that the reward screens queue for the gold effect: its kind and amount.
struct TypeValue {
  int kind = 0;
  int amount = 0;
};

/// Where the relief grant last asked for stands.
enum class ReliefGrant { None, Asked, Granted, Failed };

/// Relief grants and the purchase under way.
struct ModelPurchase {
  int brokeNum = 0;  // relief grants left today
  int brokeTotalNum = 0;
  int brokeGiveMoney = 0;  // gold of one grant
  int64_t reliefPackPrice = 10;
  ReliefGrant reliefGrant = ReliefGrant::None;
  bool reliefRewardWaiting = false;  // the relief alert closed before the grant came back
  std::vector<TypeValue> pendingRewards;
  int purchaseState = -1;  // -1 none, 0 started and nothing came back yet, 3 failed or given up
  std::string orderGoodsId;
  std::string orderPriceText;
  int orderPrice = 0;  // yuan
  std::string orderNo;
  std::string thirdOrderText;
  int payMode = 0;
  int chatAppInstalled = 0;
  int payPoint = 0;
  bool firstChargeOfferShown = false;
  int shopPageIndex = 0;
  int lastPayGroup = 0;  // "p_g" of the last pay push
  bool moneyTreeFlag = false;
  bool payDialogOpen = false;
  int hallChargeOffer = 0;  // the hall offers a charge on its next refresh when gold is short
};
