#pragma once

/// The moments of the game at which a purchase may be offered. The numbers are the contract with the server's
/// configuration ("pay_event").
enum CHARGE_EVENT : int {
  kChargeHallEntry = 1,
  kChargeLoginChainEnd = 3,
  kChargeVipButton = 4,
  kChargeRankQuickBuy = 5,
  kChargeShopButton = 6,
  kChargeRedBlackShop = 7,
  kChargeFirstChargeUnpaid = 8,
  kChargeNoRoomFits = 10,
  kChargeRoomMinimumOther = 11,
  kChargeRoomMinimumHigh = 12,
  kChargeTableNext = 14,
  kChargeTableOther = 15,
  kChargeBankrupt = 16,
  kChargeOutsideOperation = 23,
  kChargeLeftTableBroke = 24,
  kChargePplShop = 26,
  kChargeTableLowest = 30,
};

/// The pay points that mean something in the client; every other point is a charge offer whose goods the model
/// looks up by the point.
enum PayPoint : int {
  kPayNothing = 0,
  kPayFirstCharge = 1,
  kPayShop = 4,
  kPayQuickBuy = 5,
  kPayInformOnly = 12,
  kPayVipLow = 13,
  kPayVipMiddle = 14,
  kPayVipHigh = 15,
  kPayNovicePack = 17,
  kPayCardPacks = 18,
};

/// The level that every opener of the quick buy passes.
inline constexpr int kQuickBuyLevel = 50;
