/*
 * Forwards the calls to static methods of the Java class kMiscHelper, through one helper that
 * fixes the class and leaves the result type to the caller. Java methods are found by the name
 * given as text, so a typing error shows up only at run time, and several names differ from the
 * C++ function's. Nothing is stored or cached between calls. The five functions at the end have
 * empty bodies and reach no Java at all.
 */
#include "core/bridge/AppInfo.h"

#include "core/bridge/JavaCall.h"

namespace {

// R defaults to void, so calls without a result need no template argument. The arguments keep
// their C++ types on the way to callJava, so changing a parameter's type in a function below also
// changes the call that is made.
template <class R = void, class... Args>
R misc(std::string_view method, const Args&... args) {
  return bridge::callJava<R>(kMiscHelper, method, args...);
}

}  // namespace

// The identity getters ask the host anew each time, and the caller waits for the main thread; code
// that needs a value often should keep it.
std::string AppInfo::getChannelId() { return misc<std::string>("getChannelId"); }
std::string AppInfo::getSubChannelId() { return misc<std::string>("getSubChannelId"); }
std::string AppInfo::getChannelName() { return misc<std::string>("getChannelName"); }
std::string AppInfo::urlEncode(std::string_view text) { return misc<std::string>("encodeUrlData", text); }
// Hands on the host's text as it comes, without converting the unit here.
std::string AppInfo::getCurrentMillionTime() { return misc<std::string>("getUnixTime"); }
std::string AppInfo::getUUID() { return misc<std::string>("getUUID"); }
std::string AppInfo::getBuildDisplay() { return misc<std::string>("getBuildDisplay"); }
std::string AppInfo::getBuildProduct() { return misc<std::string>("getBuildProduct"); }
std::string AppInfo::getBuildModel() { return misc<std::string>("getBuildModel"); }
std::string AppInfo::getBuildDevice() { return misc<std::string>("getBuildDevice"); }
std::string AppInfo::getBuildBrand() { return misc<std::string>("getBuildBrand"); }
std::string AppInfo::getBuildHost() { return misc<std::string>("getBuildHost"); }
std::string AppInfo::getBuildBoard() { return misc<std::string>("getBuildBoard"); }
std::string AppInfo::getBuildHardWare() { return misc<std::string>("getBuildHardWare"); }
// As with the other int getters, 0 may also mean that the Java method is missing.
int AppInfo::getBatteryTemp() { return misc<int>("getBatteryTemp"); }

int AppInfo::getStringValueLength(std::string_view text) {
  // Without a NUL, find gives npos and substr keeps the whole text; with one, "ab\0cd" is cut to
  // "ab".
  std::string_view counted = text.substr(0, text.find('\0'));
  // Sent as raw bytes rather than as a string argument, so the host decides how they count as
  // characters.
  return misc<int>("getStringValueLength", engine::JavaBytes(counted.begin(), counted.end()));
}

int AppInfo::checkHasInstallApp(std::string_view package) { return misc<int>("checkHasInstallApp", package); }
void AppInfo::alertDialog(std::string_view text, int code) { misc("alertDialog", text, code); }
void AppInfo::showToast(std::string_view text, int duration) { misc("showToast", text, duration); }
// The unnamed middle argument is the kind, dropped here; both toast functions therefore end in the
// same Java method.
void AppInfo::showNewToast(std::string_view text, int, int duration) { showToast(text, duration); }
void AppInfo::showAvatarDialog(int userId) { misc("showAvatarDialog", userId); }
void AppInfo::openURL(std::string_view url) { misc("openURL", url); }

void AppInfo::saveFileToSDCard(std::string_view name, std::string_view content) {
  misc("saveFileToSDCard", name, content);
}
// Reaches another Java method than saveFileToSDCard, as getNewSdFileContent does compared with
// getContentFromSDCard, so the functions cannot be swapped freely.
void AppInfo::saveFileContent(std::string_view name, std::string_view content) { misc("saveFileToSd", name, content); }
std::string AppInfo::getNewSdFileContent(std::string_view name) { return misc<std::string>("getContentFromSdr", name); }
void AppInfo::saveFileToLog(std::string_view name, std::string_view text, int mode) {
  misc("saveFileToLog", name, text, mode);
}
std::string AppInfo::getAvatarFile(int index) { return misc<std::string>("getAvatarFile", index); }
// The host spells these two without the "t".
std::string AppInfo::getAvatarPath(int index) { return misc<std::string>("geAvatarPath", index); }
std::string AppInfo::getAvatarShortPath(int index) { return misc<std::string>("geAvatarShortPath", index); }
// Only another name for getFilePath: a change to that function changes this one too.
std::string AppInfo::getAvatarFileByName(std::string_view name) { return getFilePath(name); }
std::string AppInfo::getFilePath(std::string_view name) { return misc<std::string>("getFilePath", name); }
std::string AppInfo::getWebImgFile(int id) { return misc<std::string>("getWebImgFile", id); }
std::string AppInfo::getWebImgPath(int id) { return misc<std::string>("getWebImgPath", id); }
std::string AppInfo::getWebImgShortPath(int id) { return misc<std::string>("getWebImgShortPath", id); }

void AppInfo::shareToWX(std::string_view text, int kind, std::string_view a, std::string_view b) {
  misc("shareToWX", text, kind, a, b);
}
// Gives 0 when the Java method is missing, so a caller cannot tell that from a stored 0.
int AppInfo::getAppInterMetaInt(std::string_view name) { return misc<int>("getAppInterMetaInt", name); }
std::string AppInfo::getAppInterMetaStr(std::string_view name) { return misc<std::string>("getAppInterMetaStr", name); }
void AppInfo::toExitGame() { misc("toExitGame"); }
int AppInfo::getVersionCode() { return misc<int>("getVerCode"); }
std::string AppInfo::getVersionName() { return misc<std::string>("getVerName"); }
void AppInfo::openDownload(std::string_view url, std::string_view name) { misc("openDownload", url, name); }
std::string AppInfo::getContentFromSDCard(std::string_view name) {
  return misc<std::string>("getContentFromSDCard", name);
}
// The Java method is named getPackage; searching the host for the C++ name will not find it.
std::string AppInfo::getApkDir() { return misc<std::string>("getPackage"); }
std::string AppInfo::subStringValue(std::string_view text, int start, int length) {
  return misc<std::string>("subStringValue", text, start, length);
}
std::string AppInfo::getSimSerialNumber() { return misc<std::string>("getSimSerialNumber"); }

// Empty bodies keep callers compiling on this platform. They return at once and report nothing, so
// no caller may wait for an answer from them.
void AppInfo::showSystemAlertViewByInfo(std::string_view, std::string_view, std::string_view, int) {}
void AppInfo::openPayModelView() {}
void AppInfo::showNumInputView() {}
void AppInfo::showTextFieldAndCnt(int, int, std::string_view, std::string_view) {}
void AppInfo::openAppStorePage(std::string_view) {}
