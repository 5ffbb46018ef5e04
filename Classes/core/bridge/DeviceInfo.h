#pragma once

#include <string>
#include <string_view>

/// The device as the host's Java side reports it: vibration, network and keyboard state, phone identity. Main
/// thread only, like AppInfo; a missing Java method gives nothing, 0 or "".
class DeviceInfo {
 public:
  static void setVibrate();
  static void checkNetWork();
  static int isWiFiActive();
  static int isIMEOpen();
  static std::string getPhoneIMSI();
  /// Asks the same Java method as getPhoneIMSI: servers have always received the IMSI here.
  static std::string getPhoneOSVersion();
  static std::string getPhoneIMEI();
  static std::string getPhoneMAC();
  static std::string getPhoneDeviceType();

  // Calls that nothing makes yet.
  static void sendSMS(std::string_view number, std::string_view text);
  static void showMemory();
  static void gc();
  static int getPhoneSpType();
};
