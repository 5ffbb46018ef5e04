#include "tests/Classes/core/bridge/JavaMethods.h"

#include "core/bridge/AppInfo.h"
#include "core/bridge/DeviceInfo.h"

namespace bridge::testing {

namespace {
constexpr const char* misc = "cn/pelunar/jni/MiscHelper";
constexpr const char* view = "cn/pelunar/jni/ViewPage";
constexpr const char* pay = "com/vandu/romix/PlPay";
constexpr const char* text = "()Ljava/lang/String;";
}  // namespace

const std::vector<JavaMethod>& javaMethods() {
  static const std::vector<JavaMethod> methods = {
      {misc, "getChannelId", text, [] { AppInfo::getChannelId(); }},
      {misc, "getSubChannelId", text, [] { AppInfo::getSubChannelId(); }},
      {misc, "getChannelName", text, [] { AppInfo::getChannelName(); }},
      {misc, "encodeUrlData", "(Ljava/lang/String;)Ljava/lang/String;", [] { AppInfo::urlEncode("{}"); }},
      {misc, "getUnixTime", text, [] { AppInfo::getCurrentMillionTime(); }},
      {misc, "getUUID", text, [] { AppInfo::getUUID(); }},
      {misc, "getBuildDisplay", text, [] { AppInfo::getBuildDisplay(); }},
      {misc, "getBuildProduct", text, [] { AppInfo::getBuildProduct(); }},
      {misc, "getBuildModel", text, [] { AppInfo::getBuildModel(); }},
      {misc, "getBuildDevice", text, [] { AppInfo::getBuildDevice(); }},
      {misc, "getBuildBrand", text, [] { AppInfo::getBuildBrand(); }},
      {misc, "getBuildHost", text, [] { AppInfo::getBuildHost(); }},
      {misc, "getBuildBoard", text, [] { AppInfo::getBuildBoard(); }},
      {misc, "getBuildHardWare", text, [] { AppInfo::getBuildHardWare(); }},
      {misc, "getBatteryTemp", "()I", [] { AppInfo::getBatteryTemp(); }},
      {misc, "getStringValueLength", "([B)I", [] { AppInfo::getStringValueLength("牌"); }},
      {misc, "checkHasInstallApp", "(Ljava/lang/String;)I", [] { AppInfo::checkHasInstallApp("a.b"); }},
      {misc, "alertDialog", "(Ljava/lang/String;I)V", [] { AppInfo::alertDialog("是否退出游戏？", 200); }},
      {misc, "showToast", "(Ljava/lang/String;I)V", [] { AppInfo::showToast("好", 2); }},
      {misc, "showToast", "(Ljava/lang/String;I)V", [] { AppInfo::showNewToast("好", 7, 2); }},
      {misc, "showAvatarDialog", "(I)V", [] { AppInfo::showAvatarDialog(5); }},
      {misc, "openURL", "(Ljava/lang/String;)V", [] { AppInfo::openURL("mailto:x"); }},
      {misc, "saveFileToSDCard", "(Ljava/lang/String;Ljava/lang/String;)V",
       [] { AppInfo::saveFileToSDCard("/", "x"); }},
      {misc, "saveFileToSd", "(Ljava/lang/String;Ljava/lang/String;)V", [] { AppInfo::saveFileContent("/", "x"); }},
      {misc, "getContentFromSdr", "(Ljava/lang/String;)Ljava/lang/String;", [] { AppInfo::getNewSdFileContent("/"); }},
      {misc, "saveFileToLog", "(Ljava/lang/String;Ljava/lang/String;I)V", [] { AppInfo::saveFileToLog("/", "", 1); }},
      {misc, "getAvatarFile", "(I)Ljava/lang/String;", [] { AppInfo::getAvatarFile(5); }},
      {misc, "geAvatarPath", "(I)Ljava/lang/String;", [] { AppInfo::getAvatarPath(5); }},
      {misc, "geAvatarShortPath", "(I)Ljava/lang/String;", [] { AppInfo::getAvatarShortPath(5); }},
      {misc, "getFilePath", "(Ljava/lang/String;)Ljava/lang/String;", [] { AppInfo::getAvatarFileByName("a.png"); }},
      {misc, "getFilePath", "(Ljava/lang/String;)Ljava/lang/String;", [] { AppInfo::getFilePath("a.png"); }},
      {misc, "getWebImgFile", "(I)Ljava/lang/String;", [] { AppInfo::getWebImgFile(5); }},
      {misc, "getWebImgPath", "(I)Ljava/lang/String;", [] { AppInfo::getWebImgPath(5); }},
      {misc, "getWebImgShortPath", "(I)Ljava/lang/String;", [] { AppInfo::getWebImgShortPath(5); }},
      {misc, "setVibrate", "()V", [] { DeviceInfo::setVibrate(); }},
      {misc, "checkNetWork", "()V", [] { DeviceInfo::checkNetWork(); }},
      {misc, "isWiFiActive", "()I", [] { DeviceInfo::isWiFiActive(); }},
      {misc, "isIMEOpen", "()I", [] { DeviceInfo::isIMEOpen(); }},
      {misc, "getPhoneIMSI", text, [] { DeviceInfo::getPhoneIMSI(); }},
      {misc, "getPhoneIMSI", text, [] { DeviceInfo::getPhoneOSVersion(); }},
      {misc, "getPhoneIMEI", text, [] { DeviceInfo::getPhoneIMEI(); }},
      {misc, "getPhoneMAC", text, [] { DeviceInfo::getPhoneMAC(); }},
      {misc, "getPhoneDeviceType", text, [] { DeviceInfo::getPhoneDeviceType(); }},
      {view, "showWebUrl", "(Ljava/lang/String;)V", [] { AppInfo::showWebViewPage("about:blank"); }},
      {view, "showWebUrlBySize", "(Ljava/lang/String;FFFF)V",
       [] { AppInfo::showWebViewDetails("about:blank", 436, 117, 651, 455); }},
      {view, "removeWebPage", "()V", [] { AppInfo::removeWebViewPage(); }},
      {view, "showUrl", "(Ljava/lang/String;)V", [] { AppInfo::showWebViewWindow("about:blank"); }},
      {view, "showWebActUrl", "(Ljava/lang/String;)V", [] { AppInfo::showWebViewPage("about:blank", 1); }},
      {view, "showPayPage", "(Ljava/lang/String;)V", [] { AppInfo::showPayWebView("about:blank"); }},
      {view, "showPayPage", "(Ljava/lang/String;)V", [] { AppInfo::showPayWebViewBySource("src", "about:blank"); }},
      {pay, "requestThirdLogin", "(I)V", [] { AppInfo::requestThirdLogin(-1); }},
      {pay, "logout", "()V", [] { AppInfo::logout(); }},
      {pay, "resetGame", "()V", [] { AppInfo::resetGame(); }},
      {pay, "reportEnterGame", "(Ljava/lang/String;III)V", [] { AppInfo::reportEnterGame("名", 1, 2, 3); }},
      {pay, "reportCreateRole", "(Ljava/lang/String;III)V", [] { AppInfo::reportCreateRole("名", 1, 2, 3); }},
      {pay, "reportExitGame", "(Ljava/lang/String;III)V", [] { AppInfo::reportExitGame("名", 1, 2, 3); }},
      {pay, "reportPayUserInfo", "(Ljava/lang/String;Ljava/lang/String;I)V",
       [] { AppInfo::reportUserInfo("1", "名", 2); }},
      {pay, "requestThirdPay",
       "(Ljava/lang/String;Ljava/lang/String;FLjava/lang/String;Ljava/lang/String;Ljava/lang/String;"
       "Ljava/lang/String;Ljava/lang/String;)V",
       [] { AppInfo::requestPay("a", "b", 6.0f, "c", "d", "e", "f", "g"); }},
      {pay, "requestSfAndWfPay",
       "(ILjava/lang/String;Ljava/lang/String;FLjava/lang/String;Ljava/lang/String;Ljava/lang/String;"
       "Ljava/lang/String;Ljava/lang/String;)V",
       [] { AppInfo::requestSfAndWfPay(2, "a", "b", 6.0f, "c", "d", "e", "f", "g"); }},
      {pay, "requestThirdPay", "(Ljava/lang/String;F)V", [] { AppInfo::requestPay("a", 6.0f); }},
      {pay, "shareDeepLink", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
       [] { AppInfo::shareDeepLink("", "t", "x", "p"); }},
      {pay, "getAllPackageName", text, [] { AppInfo::getAllAppPackageName(); }},
      // Calls that nothing in the game makes yet.
      {misc, "shareToWX", "(Ljava/lang/String;ILjava/lang/String;Ljava/lang/String;)V",
       [] { AppInfo::shareToWX("x", 1, "a", "b"); }},
      {misc, "getAppInterMetaInt", "(Ljava/lang/String;)I", [] { AppInfo::getAppInterMetaInt("k"); }},
      {misc, "getAppInterMetaStr", "(Ljava/lang/String;)Ljava/lang/String;", [] { AppInfo::getAppInterMetaStr("k"); }},
      {misc, "toExitGame", "()V", [] { AppInfo::toExitGame(); }},
      {misc, "getVerCode", "()I", [] { AppInfo::getVersionCode(); }},
      {misc, "getVerName", text, [] { AppInfo::getVersionName(); }},
      {misc, "openDownload", "(Ljava/lang/String;Ljava/lang/String;)V", [] { AppInfo::openDownload("ftp://x", "n"); }},
      {misc, "getContentFromSDCard", "(Ljava/lang/String;)Ljava/lang/String;",
       [] { AppInfo::getContentFromSDCard("/"); }},
      {misc, "getPackage", text, [] { AppInfo::getApkDir(); }},
      {misc, "subStringValue", "(Ljava/lang/String;II)Ljava/lang/String;", [] { AppInfo::subStringValue("ab", 0, 1); }},
      {misc, "getSimSerialNumber", text, [] { AppInfo::getSimSerialNumber(); }},
      {misc, "sendSMS", "(Ljava/lang/String;Ljava/lang/String;)V", [] { DeviceInfo::sendSMS("1", "x"); }},
      {misc, "showMemory", "()V", [] { DeviceInfo::showMemory(); }},
      {misc, "gc", "()V", [] { DeviceInfo::gc(); }},
      {misc, "getPhoneSpType", "()I", [] { DeviceInfo::getPhoneSpType(); }},
      {pay, "reportRoleVipUpdate", "(Ljava/lang/String;III)V", [] { AppInfo::reportRoleVipUpdate("名", 1, 2, 3); }},
      {pay, "reportPaySuccRecord", "(I)V", [] { AppInfo::reportPaySuccRecord(1); }},
      {pay, "requestPay",
       "(Ljava/lang/String;FLjava/lang/String;Ljava/lang/String;ILjava/lang/String;Ljava/lang/String;III)V",
       [] { AppInfo::requestPay("a", 6.0f, "b", "c", 1, "d", "e", 2, 3, 4); }},
      {pay, "requestWxPay",
       "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
       "Ljava/lang/String;Ljava/lang/String;)V",
       [] { AppInfo::requestWxPay("a", "b", "c", "d", "e", "f", "g"); }},
      {pay, "requestZFBPay", "(Ljava/lang/String;)V", [] { AppInfo::requestZFBPay("a"); }},
  };
  return methods;
}

}  // namespace bridge::testing
