#pragma once

#include <string>
#include <string_view>

/// The host's Java side as the library calls it: identity for the HTTP requests, files on external storage, toasts
/// and dialogs, web views, payment and outside accounts. Each function is one static Java call, made on the main
/// thread, which waits for it; a missing Java method gives nothing, 0 or "".
class AppInfo {
 public:
  // Channel and device identity.
  static std::string getChannelId();
  static std::string getSubChannelId();
  static std::string getChannelName();
  static std::string urlEncode(std::string_view text);
  /// The current time in milliseconds, as decimal text.
  static std::string getCurrentMillionTime();
  static std::string getUUID();
  static std::string getBuildDisplay();
  static std::string getBuildProduct();
  static std::string getBuildModel();
  static std::string getBuildDevice();
  static std::string getBuildBrand();
  static std::string getBuildHost();
  static std::string getBuildBoard();
  static std::string getBuildHardWare();
  static int getBatteryTemp();
  /// The text's length as the Java side counts it; the bytes up to the first NUL are passed.
  static int getStringValueLength(std::string_view text);
  static int checkHasInstallApp(std::string_view package);
  static std::string getAllAppPackageName();

  // Dialogs, toasts and pages.
  static void alertDialog(std::string_view text, int code);
  static void showToast(std::string_view text, int duration);
  /// As showToast; the kind is not used.
  static void showNewToast(std::string_view text, int kind, int duration);
  /// The outcome comes back through nativeSetAvatar.
  static void showAvatarDialog(int userId);
  static void openURL(std::string_view url);
  static void showWebViewPage(std::string_view url);
  /// A page in a rectangle of the 1280 x 720 design space.
  static void showWebViewDetails(std::string_view url, float x, float y, float width, float height);
  static void removeWebViewPage();
  static void showWebViewWindow(std::string_view url);
  /// An activity page; the flag is not passed on.
  static void showWebViewPage(std::string_view url, int flag);
  static void showPayWebView(std::string_view url);
  /// As showPayWebView; the source is not passed on.
  static void showPayWebViewBySource(std::string_view source, std::string_view url);

  // Files on external storage.
  static void saveFileToSDCard(std::string_view name, std::string_view content);
  static void saveFileContent(std::string_view name, std::string_view content);
  static std::string getNewSdFileContent(std::string_view name);
  static void saveFileToLog(std::string_view name, std::string_view text, int mode);
  static std::string getAvatarFile(int index);
  static std::string getAvatarPath(int index);
  static std::string getAvatarShortPath(int index);
  static std::string getAvatarFileByName(std::string_view name);
  static std::string getFilePath(std::string_view name);
  static std::string getWebImgFile(int id);
  static std::string getWebImgPath(int id);
  static std::string getWebImgShortPath(int id);

  // Outside accounts, payment, sharing and reports to the channel's kit.
  static void requestThirdLogin(int kind);
  static void logout();
  static void resetGame();
  static void reportEnterGame(std::string_view name, int userId, int vipLevel, int money);
  static void reportCreateRole(std::string_view name, int userId, int vipLevel, int money);
  static void reportExitGame(std::string_view name, int userId, int vipLevel, int money);
  static void reportUserInfo(std::string_view userId, std::string_view name, int vipLevel);
  static void requestPay(std::string_view a, std::string_view b, float price, std::string_view c, std::string_view d,
                         std::string_view e, std::string_view f, std::string_view g);
  static void requestSfAndWfPay(int mode, std::string_view a, std::string_view b, float price, std::string_view c,
                                std::string_view d, std::string_view e, std::string_view f, std::string_view g);
  static void requestPay(std::string_view text, float price);
  static void shareDeepLink(std::string_view link, std::string_view title, std::string_view text,
                            std::string_view picture);

  // Calls that nothing makes yet.
  static void shareToWX(std::string_view text, int kind, std::string_view a, std::string_view b);
  static int getAppInterMetaInt(std::string_view name);
  static std::string getAppInterMetaStr(std::string_view name);
  static void toExitGame();
  static int getVersionCode();
  static std::string getVersionName();
  static void openDownload(std::string_view url, std::string_view name);
  static std::string getContentFromSDCard(std::string_view name);
  static std::string getApkDir();
  static std::string subStringValue(std::string_view text, int start, int length);
  static std::string getSimSerialNumber();
  static void reportRoleVipUpdate(std::string_view name, int a, int b, int c);
  static void reportPaySuccRecord(int value);
  static void requestPay(std::string_view a, float price, std::string_view b, std::string_view c, int n,
                         std::string_view d, std::string_view e, int p, int q, int r);
  static void requestWxPay(std::string_view a, std::string_view b, std::string_view c, std::string_view d,
                           std::string_view e, std::string_view f, std::string_view g);
  static void requestZFBPay(std::string_view text);

  // This platform has no Java call for these: they do nothing. Number and text input therefore never opens here.
  static void showSystemAlertViewByInfo(std::string_view title, std::string_view text, std::string_view button,
                                        int tag);
  static void openPayModelView();
  static void showNumInputView();
  static void showTextFieldAndCnt(int kind, int maxLength, std::string_view hint, std::string_view text);
  static void openAppStorePage(std::string_view url);
};
