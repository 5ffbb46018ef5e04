#pragma once

#include <string>

/// What the Java side reports through the native methods, as plain calls that any thread may make. Plain values go
/// to MiscValue at once; whatever touches the model or the scenes is copied and runs on the main thread before the
/// next frame, in the order of the reports.
namespace bridge {

/// The operations of `noticeThirdOp`.
enum class HostNotice {
  ExpBag = 1,
  FastPlay = 2,
  CloseActivityPage = 3,
  CloseLoading = 4,
  CloseWifiDialog = 105,
};

void reportWifi(int state);
void reportSignal(int level);
void reportBattery(int level);
/// Also writes the device state to the engine log, on the calling thread.
void reportTime(int hour, int minute);
void reportAvatar(int result);
void reportExitGame(int value);
void reportChargeResult(int result);

void reportResetLogin();
void reportLoginSucceeded(std::string token);
void reportLoginType(int type);
void reportThirdInfo(std::string token);
void reportNotice(int operation);
void reportPayResult(int code);
void reportChatAppInstalled();
void reportDeepLink(std::string json);

}  // namespace bridge
