#include "core/bridge/DeviceInfo.h"

#include "core/bridge/JavaCall.h"

namespace {

template <class R = void, class... Args>
R misc(std::string_view method, const Args&... args) {
  return bridge::callJava<R>(kMiscHelper, method, args...);
}

}  // namespace

void DeviceInfo::setVibrate() { misc("setVibrate"); }
void DeviceInfo::checkNetWork() { misc("checkNetWork"); }
int DeviceInfo::isWiFiActive() { return misc<int>("isWiFiActive"); }
int DeviceInfo::isIMEOpen() { return misc<int>("isIMEOpen"); }
std::string DeviceInfo::getPhoneIMSI() { return misc<std::string>("getPhoneIMSI"); }
std::string DeviceInfo::getPhoneOSVersion() { return misc<std::string>("getPhoneIMSI"); }
std::string DeviceInfo::getPhoneIMEI() { return misc<std::string>("getPhoneIMEI"); }
std::string DeviceInfo::getPhoneMAC() { return misc<std::string>("getPhoneMAC"); }
std::string DeviceInfo::getPhoneDeviceType() { return misc<std::string>("getPhoneDeviceType"); }
void DeviceInfo::sendSMS(std::string_view number, std::string_view text) { misc("sendSMS", number, text); }
void DeviceInfo::showMemory() { misc("showMemory"); }
void DeviceInfo::gc() { misc("gc"); }
int DeviceInfo::getPhoneSpType() { return misc<int>("getPhoneSpType"); }
