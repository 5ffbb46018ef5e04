#pragma once

/// The HTTP request codes that the model handles by name; each is the request's tag and its result slot.
enum RequestCode : int {
  kGoodsListRequest = 1008,
  kLoginRequest = 1010,
  kRankListRequest = 1020,
  kVenueListRequest = 1024,
  kGameConfigRequest = 1034,
  kAchievementRewardRequest = 1044,
  kPayOrderRequest = 1058,
  kMailListRequest = 1073,
  kMoneyTreeRequest = 1085,
  kBindPhoneRequest = 1087,
  kChangePasswordRequest = 1088,
  kSwitchUserRequest = 1089,
  kHostListRequest = 1109,
  kAchievementInfoRequest = 1138,
  kAchievementUpdateRequest = 1139,
};

/// The first request code: the slot of a code is its distance from it.
inline constexpr int kFirstRequestCode = 1000;
inline constexpr int kRequestCodes = 200;
/// Whether a code has a result slot.
inline constexpr bool isRequestCode(int code) {
  return code >= kFirstRequestCode && code < kFirstRequestCode + kRequestCodes;
}

/// A result slot's status.
enum SlotStatus : int {
  kSlotWaiting = 0,
  kSlotTransportFailed = 1,
  kSlotNotJson = 2,
  kSlotParsed = 3,
  kSlotFromCache = 4,
};

/// The `ret` values that every reply may carry.
enum ReplyRet : int {
  kRetOk = 0,
  kRetNotice = 900,  // `desc` as a toast
  kRetFatal1 = 901,  // `desc` in an alert that ends the application
  kRetFatal2 = 902,
  kRetFatal3 = 903,
  kRetLoginExpired = 906,  // back to the first scene for a new login
};
